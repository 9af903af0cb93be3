// The floors and their toys, and showing and hiding them.

#include "rewards/closet/ToysCloset.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Body3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/closet/ToysClosetCamera.h"
#include "rewards/closet/ToysClosetController.h"
#include "rewards/closet/ToysClosetFloor.h"
#include "rewards/closet/ToysClosetToy.h"
#include "rewards/closet/ToysClosetUnlockButton.h"
#include "toolkit/input/TouchesManager.h"

namespace Brova::Closet {
namespace {

// UpdateStarsCounter multiplies this by the number of floors built, so the target covers the whole
// closet and surplus stars from one floor count towards the next.
constexpr int starsPerFloor = 4;

ToysClosetController& Record() {
    return *BrovaRoot::instance->toysCloset;
}

/// Gives the level's saved stars. A level that is not in the record yet enters it with none.
int Reach(const ClosetLevel& level) {
    // Entering the record is what keeps a floor open: FillFloors works out from the record's size
    // how many floors to build.
    const int hash = ToysClosetToy::GetHashCode(*level.view);
    const int index = Record().GetToyIndex(hash);
    if (index >= 0) return Record().Toys()[index].starsCount;
    Record().SetToyInfo(hash, /*isLocked=*/false, 0);
    return 0;
}

/// Such a toy keeps those above it locked.
bool Blocks(const ToysClosetToy& toy) {
    return !toy.isPlayed() && !toy.IsBonus();
}

void Grow(Node& floor) {
    const auto to = [&](float height, float seconds, Ease ease) {
        return Tweens::Scale(floor, Vec3(1, height, 1), seconds).SetEase(ease);
    };
    // Flattened at once, so that the floor is not seen at full height before the tween begins. It
    // then rises past its height, dips below it and settles after 0.9 seconds.
    floor.setLocalScale({1, 0.001f, 1});
    Sequence(floor)
        .Append(to(1.1f, 0.4f, Ease::OutSine))
        .Append(to(0.9f, 0.25f, Ease::InOutSine))
        .Append(to(1, 0.25f, Ease::InOutSine));
}

}  // namespace

void ToysCloset::OnCreate() {
    instance = this;
    camera->onTap.Subscribe(*this, [this](const Ray& ray) { OnTap(ray); });
}

void ToysCloset::OnFrame() {
    constexpr int floorKeys = 7;
    // This key opens a floor whatever the stars; the digits 1 to 7 send the camera to floors 0 to
    // 6.
    if (Input::DevKeyPressed(Key::U)) UnlockFloor(/*forced=*/false);
    for (int floor = 0; floor < floorKeys; ++floor) {
        if (Input::DevKeyPressed(Key(int(Key::Digit1) + floor))) camera->MoveToFloor(floor, false);
    }
}

void ToysCloset::OnTap(const Ray& ray) {
    const auto hit = Collider3D::Raycast(ray);
    if (auto* toy = hit ? hit->collider->node().Find<ToysClosetToy>() : nullptr) toy->ToyClick();
}

void ToysCloset::UpdateState() {
    if (!GameConfig::instance->useClientLevelSystem) return Hide();
    BrovaWindows::LevelsView().CloseCurrentLevel();
    BrovaWindows::instance->ShowClientLevelSystemWindow();
    // As a first showing, this skips the celebration and the hint, which need toys that Init has
    // yet to build.
    Show(/*firstShow=*/true);
    Init();
}

void ToysCloset::Show(bool firstShow) {
    TouchesManager::instance().worldCamera = camera->camera;
    visible_ = true;
    // Steps that still wait from an earlier showing are dropped once this number has moved on.
    ++showing_;
    camera->isLocked = false;
    SimpleTutorial::Show(false, /*instant=*/true);
    // The two share the chooser's window, and the carousel would cover the closet.
    if (ClientLevelSystem::instance) ClientLevelSystem::instance->Hide();
    node().SetActive(true);
    toysClosetStarsCounter->node().SetActive(true);
    *GameManager::InGame = false;

    // Goes through the list anew at each shake, so gifts on floors added later join in and played
    // ones stop.
    const auto shakeGifts = [this] {
        for (const auto& toy : toys) {
            if (toy->IsBonus() && !toy->isPlayed()) toy->ShakeGift();
        }
    };
    // Show may be called again without a Hide between, and two sequences would then shake the
    // gifts.
    shakeTween.Kill();
    shakeTween = Sequence(*this)
                     .AppendInterval(bonusToysShakeInterval)
                     .AppendCallback(shakeGifts)
                     .SetLoops(loopForever);
    if (!firstShow) levelWasCompleted() ? ShowLevelComplete() : ManualOpened();
}

void ToysCloset::Hide() {
    visible_ = false;
    ++showing_;
    node().SetActive(false);
    toysClosetStarsCounter->node().SetActive(false);
    shakeTween.Kill();
}

void ToysCloset::Init() {
    FillLevels();
    lastPlayedToyHashcode = Record().Toys().empty() ? 0 : Record().GetLastPlayedToyHashdcode();
    // A new record is seeded before FillFloors, which would otherwise find nothing to build. If
    // closetOpenedFloors is 3, levels 0 to 5 enter it, two to a floor.
    if (Record().Toys().empty()) {
        isFirstLaunchWithSave = BrovaWindows::LevelIndex() > 0;
        for (int i = 0; i < std::ssize(levels); ++i) {
            if (FloorIndexByLevel(i) < GameConfig::instance->closetOpenedFloors) Reach(levels[i]);
        }
    }
    FillFloors();
    // Counts the saved stars and opens at most one more floor, even if they would do for several.
    UpdateStarsCounter(/*pulse=*/false, /*calcOnlyActiveStars=*/false, /*unlockIfCan=*/true);
    if (ToysClosetToy* toy = ToyToStart()) toy->Play(/*forced=*/false, /*isManual=*/false);
}

// Prefers the last played toy while it lacks stars, then the lowest open toy that is no gift.
// Failing both, it takes the one just below the lowest unplayed regular toy, so 5 if that is 6, or
// the topmost toy if none is unplayed.
ToysClosetToy* ToysCloset::ToyToStart() const {
    ToysClosetToy* last = ToyWithHash(lastPlayedToyHashcode);
    if (last && last->StarsCount < ToysClosetToy::maxStars) return last;
    if (ToysClosetToy* next = NextToy()) return next;
    if (toys.empty()) return nullptr;
    const ToysClosetToy* blocking = FindToy(Blocks);
    return toys[blocking ? std::max(blocking->toyIndex - 1, 0) : toys.size() - 1].get();
}

int ToysCloset::floorMaxCount() const {
    // Rounds up, so that an odd level at the end gets a floor: 7 levels need 4.
    return CeilToInt(double(levels.size()) / toysPerFloor);
}

void ToysCloset::FillFloors() {
    // The member is emptied before the nodes go, so nothing that runs during their destruction
    // finds a dying floor in it.
    for (const auto& floor : std::exchange(floors, {})) DestroyNow(floor->node());
    toys.clear();
    ++showing_;  // The steps that were waiting concern toys that are gone.
    camera->isLocked = false;
    comingSoonFloor->SetActive(false);

    // Worked out before the loop, because AddFloor can lengthen the record through Reach. Five
    // recorded toys give 3 floors.
    const int reached = CeilToInt(double(Record().Toys().size()) / toysPerFloor);
    for (int i = 0; i < std::min(floorMaxCount(), reached); ++i) {
        AddFloor(/*forced=*/true, /*showLastFloor=*/true);
    }
}

// Fills the floor with the next levels in order, as the size of `toys` is also the index of the
// next level. The floor's own ToysCount rules here while floorMaxCount relies on toysPerFloor, so
// the two must agree.
void ToysCloset::AddFloor(bool forced, bool showLastFloor) {
    auto& floor = Instantiate(*floorPrefab, &node());
    for (int i = 0; i < floor.ToysCount() && toys.size() < levels.size(); ++i) {
        const ClosetLevel& level = levels[toys.size()];
        // Asked before the toy joins the list, so only those below it count, including its
        // neighbour on the same floor. An unplayed regular toy at index 2 locks 3 and up; an
        // unplayed gift locks none.
        const bool isLocked = FindToy(Blocks) != nullptr;
        toys.emplace_back(floor.AddToy(level, int(toys.size()), isLocked, Reach(level)));
    }
    // Must come before the floor joins the list, while the size is still its index.
    PlaceFloor(floor.node(), floors.size());
    floors.emplace_back(floor);
    // With 3 floors of height 8.9 the camera may rise to 17.8, the height of the third.
    camera->SetMaxPos(floorHeight * float(floors.size() - 1));

    if (showLastFloor && std::ssize(floors) >= floorMaxCount()) {
        ShowComingSoon();
    } else if (!forced) {
        Grow(floor.node());
    }
}

void ToysCloset::PlaceFloor(Node& floor, size_t index) const {
    const Vec3 position = floor.localPosition();
    floor.setLocalPosition({position.x, floorHeight * float(index), position.z});
}

void ToysCloset::ShowComingSoon() {
    // Once up, it neither moves nor grows again until FillFloors has put it away.
    if (comingSoonFloor->active()) return;
    PlaceFloor(*comingSoonFloor, floors.size());
    comingSoonFloor->SetActive(true);
    Grow(*comingSoonFloor);
}

void ToysCloset::UnlockFloor(bool forced) {
    // The unlock that adds the last floor does not bring this one; the next call does.
    if (std::ssize(floors) >= floorMaxCount()) return ShowComingSoon();
    AddFloor(forced, /*showLastFloor=*/false);
    // Must not unlock, or the two methods would call each other and open floor after floor.
    UpdateStarsCounter(/*pulse=*/false, /*calcOnlyActiveStars=*/true, /*unlockIfCan=*/false);
}

void ToysCloset::UpdateStarsCounter(bool pulse, bool calcOnlyActiveStars, bool unlockIfCan) {
    int stars = 0;
    // The two sums can differ: one takes the stars lit on the toys built, the other the saved
    // stars of every recorded toy.
    if (calcOnlyActiveStars) {
        for (const auto& toy : toys) stars += toy->litStars();
    } else {
        for (const ToyInfo& toy : Record().Toys()) {
            stars += std::clamp(toy.starsCount, 0, ToysClosetToy::maxStars);
        }
    }
    const int needed = starsPerFloor * int(floors.size());
    toysClosetStarsCounter->SetStars(stars, needed);
    if (pulse) toysClosetStarsCounter->Pulse();
    // With 3 floors, 12 stars open a fourth, and UnlockFloor then sets the counter against 16.
    if (unlockIfCan && stars >= needed) UnlockFloor(/*forced=*/false);
}

void ToysCloset::SetLastPlayedToyHashcode(int hash) {
    // Keep both in step: ToyToStart reads the member, and Init restores it from the record.
    lastPlayedToyHashcode = hash;
    Record().SetLastPlayedToyHashcode(hash);
}

ToysClosetToy* ToysCloset::FindToy(const ToyTest& test, int from) const {
    for (size_t i = 0; i < toys.size(); ++i) {
        // From 3 among 5 toys the order is 3, 4, 0, 1, 2. An empty list never gets here, so there
        // is no division by zero. `from` must not be negative, as the sum is unsigned.
        ToysClosetToy& toy = *toys[(from + i) % toys.size()];
        if (test(toy)) return &toy;
    }
    return nullptr;
}

ToysClosetToy* ToysCloset::ToyWithHash(int hash) const {
    return FindToy([hash](const ToysClosetToy& toy) { return toy.GetHashCode() == hash; });
}

ToysClosetToy* ToysCloset::NextToy(int from) const {
    return FindToy([](const ToysClosetToy& toy) { return toy.isOpen() && !toy.IsBonus(); }, from);
}

bool ToysCloset::LastIsLocked() const {
    // Asks whether the topmost toy built has been played, not whether it is locked; an empty
    // closet gives false.
    return !toys.empty() && !toys.back()->isPlayed();
}

int ToysCloset::LevelStartsCount(const BrovaLevelView& level) const {
    // Looks among the toys built, so a level whose floor has not opened gives 0.
    const ToysClosetToy* toy = ToyWithHash(ToysClosetToy::GetHashCode(level));
    return toy ? toy->StarsCount : 0;
}

int ToysCloset::ActualLevelStartsCount() const {
    const ToysClosetToy* toy = ToyWithHash(lastPlayedToyHashcode);
    return toy ? toy->StarsCount : 0;
}

void ToysCloset::UpdatePlayButton() {
    const int index = Record().GetLastUnlockedToyIndex();
    if (index < 0) return;
    // The index belongs to the record, which keeps the order of first entry and not that of the
    // shelves, so the toy is found by its hash.
    if (ToysClosetToy* toy = ToyWithHash(Record().Toys()[index].toyHashcode)) toy->Lock();
}

}  // namespace Brova::Closet
