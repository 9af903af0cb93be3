#pragma once

#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace VelmarTools::ECSGame {

enum class OfflineType {
    AppOutOfFocus,  ///< The game was running, but not stepped.
    AppClosed,      ///< The world was loaded.
    FirstLaunch,    ///< A new world: nothing to catch up on.
};

/// For controllers that catch up on time away. `seconds` is negative when the clock was set back.
class IOfflineTimeReceiver {
public:
    virtual ~IOfflineTimeReceiver() = default;
    virtual void ApplyOfflineTime(float seconds, OfflineType type) = 0;
};

/// Counts game time played and calendar time away, and hands the latter to the controllers.
class GameTimeController : public Controller, public IOfflineTimeReceiver {
public:
    Entity e() const { return ECSUtils::GetSingleEntity<GameTimeData>(); }
    GameTimeData data() const { return ECSUtils::GetComponentData<GameTimeData>(e()); }
    float totalOnlineTime() const { return data().totalOnlineTime; }
    float totalOfflineTime() const { return data().totalOfflineTime; }
    /// Their sum at the latest step, before that step's time away.
    float totalTime() const { return totalTime_; }

    void InitDefault() override;
    void CheckLoadedWorld() override { e(); }
    void OnInited() override { UpdateTime(true); }
    bool UpdatesAfter(const Controller& other) const override;

protected:
    /// While the game runs, a shorter gap is a slow frame and not time away.
    virtual float minOfflineSeconds() const { return 1; }

    void OnUpdate() override { UpdateTime(false); }

private:
    void UpdateTime(bool initing);

    float totalTime_ = 0;
};

}  // namespace VelmarTools::ECSGame
