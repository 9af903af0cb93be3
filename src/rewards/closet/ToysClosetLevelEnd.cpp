// What the closet does when the player comes back to it.

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/closet/ToysCloset.h"
#include "rewards/closet/ToysClosetCamera.h"
#include "rewards/closet/ToysClosetController.h"
#include "rewards/closet/ToysClosetToy.h"
#include "rewards/reveal/NewSkinWindow.h"
#include "sewing/buttons/UISpark.h"

namespace Brova::Closet {

// Only notes the result, with the stars capped at three. ShowLevelComplete picks it up later.
void ToysCloset::LevelComplete(const BrovaLevelView& level, int stars) {
    completion_ = {ToysClosetToy::GetHashCode(level), std::min(stars, ToysClosetToy::maxStars)};
}

void ToysCloset::SetInNewSkinAvaliable(std::shared_ptr<const BrovaSkinViewConfig> config) {
    skinConfig = std::move(config);
}

// Ties a delayed step to the present value of `showing_`. If the closet is gone or that value has
// changed when the step falls due, the step is dropped without a word, and whatever it would have
// called next does not run either.
Action ToysCloset::WhileShown(Action step) {
    return [self = Ref(*this), showing = showing_, step = std::move(step)] {
        if (self && self->showing_ == showing) step();
    };
}

void ToysCloset::Spark(ToysClosetToy* toy) {
    if (sparkling_) sparkling_->uiSpark->Stop();
    sparkling_ = toy;
    if (toy) toy->uiSpark->Play();
}

void ToysCloset::MoveToFloor(int floor, bool forced, Action onDone) {
    // The two bottom floors are in view together.
    const int from = FloorIndexByLevel(completedLevelIndex);
    // Going from floor 0 to 1 the larger index is 1, so the camera stays and `onDone` runs at
    // once; from 1 to 2 it is 2, and the camera moves. A forced call is passed on in either case.
    if (forced || (floor != from && std::max(floor, from) > 1)) {
        camera->MoveToFloor(floor, forced, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

void ToysCloset::ManualOpened() {
    const ToysClosetToy* last = ToyWithHash(lastPlayedToyHashcode);
    MoveToFloor(last ? FloorIndexByLevel(last->toyIndex) : 0, /*forced=*/true);
    Spark(NextToy());
}

void ToysCloset::ShowLevelComplete() {
    // Taking the completion out keeps the same win from being shown twice. The caller must know
    // that there is one, since an empty optional may not be dereferenced.
    const Completion won = *std::exchange(completion_, std::nullopt);
    ToysClosetToy* toy = ToyWithHash(won.toyHashcode);
    if (!toy) return ManualOpened();  // The level was not one of the closet's.

    completedLevelIndex = toy->toyIndex;
    Spark(nullptr);
    MoveToFloor(FloorIndexByLevel(completedLevelIndex), /*forced=*/true);
    camera->isLocked = true;
    // Saved before any animation starts, so the record does not depend on the animation reaching
    // its end. The better result is kept: with 3 stars on record and 2 just won, 3 is written and
    // nothing is celebrated.
    BrovaRoot::instance->toysCloset->SetToyInfo(won.toyHashcode, /*isLocked=*/false,
                                                std::max(toy->StarsCount, won.stars));
    if (won.stars > toy->StarsCount) {
        Celebrate(*toy, won.stars);
    } else {
        ShowLevelFinishedWithDelay(false);
    }
}

void ToysCloset::Celebrate(ToysClosetToy& toy, int stars) {
    // Has to be read before `StarsCount` is overwritten below. RevealSecondUnplayed also relies on
    // the old count, as it expects the winning toy to be still unplayed.
    const bool isFirstWin = !toy.isPlayed();
    const bool isPerfect = stars == ToysClosetToy::maxStars;
    if (isFirstWin) {
        // A gift has kept nothing locked.
        if (!toy.IsBonus()) RevealSecondUnplayed();
        // Builds the miniature at its tiny size, because SetupMaterial does nothing until there is
        // one. The animated call further down makes it grow.
        toy.Unlock(/*animate=*/false);
    }
    toy.StarsCount = stars;
    toy.SetupMaterial(stars);

    const Action glow = WhileShown([&toy] { toy.ShowOutline(true); });
    const Action goOn = WhileShown([this, isPerfect] { ShowLevelFinishedWithDelay(isPerfect); });
    const Action lightStars = [&toy, stars, isPerfect, glow, goOn] {
        if (isPerfect) glow();
        toy.UpdateStars(stars, /*forced=*/false, goOn);
    };
    Tweens::Delay(toy, 0.25f, [&toy, isFirstWin, lightStars] {
        // On a first win the stars wait until the miniature has popped up. On a better replay it
        // already stands there, and only the newly won stars fly.
        isFirstWin ? toy.Unlock(/*animate=*/true, lightStars) : lightStars();
    });
}

/// The winning toy has no stars yet, and so is usually the first.
void ToysCloset::RevealSecondUnplayed() {
    // With toys 0 to 3 played and 4 just won, 4 is counted first and 5, unless it is a gift, gets
    // the question mark.
    int unplayed = 0;
    for (const auto& toy : toys) {
        if (!toy->isPlayed() && !toy->IsBonus() && ++unplayed == 2) return toy->ShowQuestion();
    }
}

// Picks what follows a win, in order of precedence: a new skin, then the next open toy, either
// offered as a gift or started. With no open toy the closet simply stays open.
void ToysCloset::ShowLevelFinishedWithDelay(bool withDelay) {
    if (skinConfig) return AnnounceSkin();
    const ToysClosetToy* next = FindToy(&ToysClosetToy::isOpen, completedLevelIndex);
    if (!next) return StayOpen();
    const int index = next->toyIndex;
    if (next->IsBonus()) return OfferGift(index);
    if (!withDelay) return ShowLevelFinished(index);
    Tweens::Delay(*this, 1, WhileShown([this, index] { ShowLevelFinished(index); }));
}

void ToysCloset::AnnounceSkin() {
    const Action afterShop = WhileShown([this] {
        // Must be cleared before the call below, which would otherwise announce the same skin
        // again.
        skinConfig = nullptr;
        BrovaWindows::instance->ShowClientLevelSystemWindow();
        ShowLevelFinishedWithDelay(false);
    });
    const Action openShop = [afterShop] { BrovaWindows::instance->ShowSkinsWindow(afterShop); };
    BrovaWindows::instance->Show<NewSkinWindow>(openShop).SetSkin(*skinConfig);
}

void ToysCloset::OfferGift(int index) {
    // The player may look around while the offer is up; ShowLevelFinished locks the camera again
    // if a level follows.
    camera->isLocked = false;
    BrovaWindows::instance->Show<BrovaSpecialLevelWindow>(WhileShown([this, index] {
        if (Window::Get<BrovaSpecialLevelWindow>()->PlayPressed) return ShowLevelFinished(index);
        BrovaWindows::instance->ShowClientLevelSystemWindow();
        const ToysClosetToy* next = NextToy(completedLevelIndex);
        next ? ShowLevelFinished(next->toyIndex) : StayOpen();
    }));
}

void ToysCloset::ShowLevelFinished(int index) {
    camera->isLocked = true;
    toys[completedLevelIndex]->ShowOutline(false);

    // Play is forced here because the camera is still locked, and an unforced call would return at
    // once. The lock lasts through the move and the second of waiting.
    const Action play = WhileShown([this, index] {
        Spark(nullptr);
        toys[index]->Play(/*forced=*/true, /*isManual=*/false);
        camera->isLocked = false;
    });
    MoveToFloor(FloorIndexByLevel(index), /*forced=*/false, WhileShown([this, index, play] {
                    if (!toys[index]->IsBonus()) Spark(toys[index].get());
                    Tweens::Delay(*this, 1, play);
                }));
}

void ToysCloset::StayOpen() {
    toys[completedLevelIndex]->ShowOutline(false);
    camera->isLocked = false;
    Spark(nullptr);
}

}  // namespace Brova::Closet
