#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "rewards/closet/ClosetOrder.h"

namespace Brova {
class BrovaSkinViewConfig;
}

namespace Brova::Closet {

class ToysClosetCamera;
class ToysClosetFloor;
class ToysClosetToy;
class ToysClosetUnlockButton;

/// A cupboard with a place for every level, whose floors open as the stars add up.
///
/// The game's flow does not open it. Whoever does calls `UpdateState` once, and after each win
/// `LevelComplete` and then `Show(false)`.
class ToysCloset : public Component {
public:
    static inline Ref<ToysCloset> instance;

    Ref<ToysClosetCamera> camera;
    Ref<ToysClosetFloor> floorPrefab;
    float floorHeight = 8.9f;
    Ref<Node> comingSoonFloor;
    Ref<ToysClosetUnlockButton> toysClosetStarsCounter;
    float bonusToysShakeInterval = 5;

    std::vector<ClosetLevel> levels;  ///< From the bottom up, as are the two lists below.
    std::vector<Ref<ToysClosetFloor>> floors;
    std::vector<Ref<ToysClosetToy>> toys;

    bool isFirstLaunchWithSave = false;  ///< The closet is new to a player who is not.
    bool isManualStart = false;          ///< The player picked the level that was started last.

    bool Visible() const { return visible_; }
    bool levelWasCompleted() const { return completion_.has_value(); }

    /// With the chooser on, sets the closet up and starts a toy; else hides it.
    void UpdateState();
    /// Builds the floors anew from the saved record, and starts the toy that is due.
    void Init();
    /// Any but the first showing celebrates a completed level, or else points out the next toy.
    void Show(bool firstShow);
    void Hide();
    /// `level` is the template. It takes effect at the next showing.
    void LevelComplete(const BrovaLevelView& level, int stars);
    /// The skin is announced after the next completion.
    void SetInNewSkinAvaliable(std::shared_ptr<const BrovaSkinViewConfig> config);

    void SetLastPlayedToyHashcode(int hash);
    void UpdateStarsCounter(bool pulse, bool calcOnlyActiveStars, bool unlockIfCan);
    /// With `forced`, the floor does not grow in.
    void UnlockFloor(bool forced);
    /// Unless `forced`, the camera stays where the floor is in view from the completed toy's.
    void MoveToFloor(int floor, bool forced, Action onDone = {});

    static int FloorIndexByLevel(int index) { return index / toysPerFloor; }
    bool LastIsLocked() const;
    /// These two give 0 without such a toy.
    int LevelStartsCount(const BrovaLevelView& level) const;
    int ActualLevelStartsCount() const;
    /// Covers the last unlocked toy of the saved record again.
    void UpdatePlayButton();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr int toysPerFloor = 2;
    using ToyTest = std::function<bool(const ToysClosetToy&)>;

    struct Completion {
        int toyHashcode;
        int stars;
    };

    /// The first that passes from the index `from` on, else from the bottom; null when none does.
    ToysClosetToy* FindToy(const ToyTest& test, int from = 0) const;
    ToysClosetToy* ToyWithHash(int hash) const;
    /// The first open toy that is no gift.
    ToysClosetToy* NextToy(int from = 0) const;
    ToysClosetToy* ToyToStart() const;
    int floorMaxCount() const;

    void FillLevels() { levels = LoadClosetOrder(); }
    void FillFloors();
    void AddFloor(bool forced, bool showLastFloor);
    void ShowComingSoon();
    void PlaceFloor(Node& floor, size_t index) const;
    void OnTap(const Ray& ray);

    void ManualOpened();
    void ShowLevelComplete();
    void Celebrate(ToysClosetToy& toy, int stars);
    void RevealSecondUnplayed();
    void ShowLevelFinishedWithDelay(bool withDelay);
    void AnnounceSkin();
    void OfferGift(int index);
    void ShowLevelFinished(int index);
    void StayOpen();
    /// The step is dropped when the closet has been hidden or shown again before its turn.
    Action WhileShown(Action step);
    void Spark(ToysClosetToy* toy);

    bool visible_ = false;
    int showing_ = 0;
    int lastPlayedToyHashcode = 0;
    std::optional<Completion> completion_;
    int completedLevelIndex = 0;
    std::shared_ptr<const BrovaSkinViewConfig> skinConfig;  ///< To be announced.
    Ref<ToysClosetToy> sparkling_;
    Tween shakeTween;
};

}  // namespace Brova::Closet
