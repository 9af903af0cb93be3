#pragma once

#include "toolkit/ECSGame/locations/LocationsController.h"

namespace VelmarTools::ECSGame {

namespace Locations {

class LocationsView;

// These two go to controllers, then view controllers, then the scene's active components.
class ILocationPlay {
public:
    virtual ~ILocationPlay() = default;
    virtual void OnLocationPlay() = 0;
};

class ILocationLeave {
public:
    virtual ~ILocationLeave() = default;
    virtual void OnLocationLeave() = 0;
};

}  // namespace Locations

struct WinLose {
    bool win = false;
    bool lose = false;  ///< Outweighs `win`.
};

/// The life of one level: in the menu, playing, won or lost. A transition that the current state
/// does not allow is ignored.
class WinnableLocationsController : public LocationsController, public ILocationSet {
public:
    Level::State state() const { return data().state; }
    bool isPlaying() const { return state() == Level::State::playing; }
    int levelsPlayed() const { return data().levelsPlayed; }

    /// From the menu.
    virtual void Play();
    /// From any state.
    virtual void DoWin();
    /// While playing.
    virtual void DoLose();
    /// From a loss, without the play notice.
    virtual void ContinueAfterLose();
    /// From any state.
    virtual void GoToMenu();
    void DebugWin() { DoWin(); }
    void DebugLose() { DoLose(); }

    virtual int winStarsCount() const = 0;
    virtual int levelWinMoney() const = 0;
    float levelWinX3Chance() const { return 0; }
    /// Pays `levelWinMoney` times `multiplier` as a soaked reward.
    void GiveWinMoney(double multiplier);

    /// That of the scene's `LocationsView`.
    int locationsCount() const override;
    void OnLocationSet(int /*newLocationInd*/) override {}
    void InitDefault() override;
    void CheckLoadedWorld() override { data(); }

protected:
    Ref<LocationsView> view() const;
    Level data() const { return ECSUtils::GetComponentData<Level>(e()); }
    /// Only writes the state: no count, hook or notice.
    void SetState(Level::State state);

    /// Asked in every step while playing.
    virtual WinLose CheckWinLose() = 0;
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnMatchLeft();

    bool canChangePrivate() const override { return false; }
    void OnUpdate() override;

private:
    void EndLevel(Level::State outcome);
};

}  // namespace VelmarTools::ECSGame
