/*
 * Takes one place in the closet from its cover to a miniature with stars. Init restores the saved
 * state, and from then on `StarsCount` and `IsLocked` decide what is shown. A tap goes through
 * ToyClick, by way of a video for a gift or a locked toy, to Play, which starts the level and
 * hides the closet. After a win, Unlock pops the miniature up and UpdateStars sends in the stars,
 * each passing control on through its callback.
 */
#include "rewards/closet/ToysClosetToy.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Outline.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/levels/BrovaLevelView.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/closet/ToysCloset.h"
#include "rewards/closet/ToysClosetCamera.h"
#include "rewards/closet/ToysClosetStar.h"
#include "services/ads/AdRequests.h"
#include "sewing/toy/GameSettings.h"
#include "toolkit/numbers/Hashing.h"
#include "toolkit/scene/SafeSetters.h"

namespace Brova::Closet {

// The key depends on the name of the level's node, so renaming a level cuts it off from its saved
// stars.
int ToysClosetToy::GetHashCode(const BrovaLevelView& level) {
    return Utils::TextHash(level.node().name);
}

int ToysClosetToy::litStars() const {
    const auto unlit =
        std::ranges::find_if(stars, [](const auto& star) { return !star->isActive; });
    return int(unlit - stars.begin());
}

void ToysClosetToy::Init(const ClosetLevel& level, int index, bool isLocked, int starsCount) {
    levelView = level.view;
    levelType_ = level.type;
    toyIndex = index;
    StarsCount = std::clamp(starsCount, 0, maxStars);
    // Stars outweigh the saved lock: an entry that is locked but has a star comes up unlocked. The
    // star count must therefore be set first.
    IsLocked = isLocked && !isPlayed();
    levelNumber->text = std::to_string(index + 1);

    ShowCover();
    // Resets the look only and leaves `IsLocked` alone. A played toy is then switched over to its
    // miniature.
    Lock();
    if (isPlayed()) {
        ShowShelved();
        UpdateStars(StarsCount, /*forced=*/true);
    }
    SetupMaterial(StarsCount);
}

void ToysClosetToy::ToyClick() {
    if (!IsBonus() && !IsLocked) return Play(/*forced=*/false, /*isManual=*/true);
    const auto placement =
        IsBonus() ? AdPlacement::specialLevel_rv : AdPlacement::closet_level_unlock_rv;
    RequestVideo(*this, placement, [this](bool earned) {
        if (!earned) return;
        // An earned video lifts the lock for good in this toy, so its cover changes before the
        // level starts.
        if (IsLocked) ShowQuestion();
        Play(/*forced=*/false, /*isManual=*/true);
    });
}

void ToysClosetToy::Play(bool forced, bool isManual) {
    ToysCloset& closet = *ToysCloset::instance;
    // Taps are refused while the closet runs its own sequence with the camera locked; the sequence
    // itself passes `forced`.
    if (!forced && closet.camera->isLocked) return;
    closet.isManualStart = isManual;
    closet.SetLastPlayedToyHashcode(GetHashCode());
    closet.camera->Reset();

    BrovaLevelsController& levels = BrovaWindows::LevelsController();
    levels.currLevelType = levelType_;  // Or a chain would be given the hint and undo buttons.
    levels.StartLevel(*levelView, toyIndex);
    closet.Hide();
    BrovaWindows::instance->ShowMainMenuWindow();
}

void ToysClosetToy::ShowCover() {
    questionModel->SetActive(!IsBonus() && isOpen());
    lockModel->SetActive(!IsBonus() && IsLocked);
    giftModel->SetActive(IsBonus());
    adIcon->SetActive(IsBonus() || IsLocked);
}

void ToysClosetToy::ShowQuestion() {
    IsLocked = false;
    ShowCover();
}

void ToysClosetToy::Lock() {
    for (const auto& star : stars) star->Lock();
    _starsParent->SetActive(false);
    _lockedParent->SetActive(true);
    toyContainer->SetActive(false);
    Utils::SetActiveSafe(_playButton, false);
}

void ToysClosetToy::ShowShelved() {
    _lockedParent->SetActive(false);
    Utils::SetActiveSafe(_playButton, false);
    toyContainer->SetActive(true);
    adIcon->SetActive(IsBonus());
    _starsParent->SetActive(true);
    for (const auto& star : stars) star->ShowUnlit();
    // The miniature is built on the first call only; later calls just show it again.
    if (!std::exchange(isToyInstantiated, true)) InstantiateToy();
}

void ToysClosetToy::Unlock(bool animate, Action onDone) {
    IsLocked = false;
    ShowShelved();
    Node& toy = *toyContainer;
    toy.setLocalScale(0.001f);
    if (!animate) return;

    Sequence bounce(*this);
    bounce.Append(Tweens::Scale(toy, bounce1Scale, bounce1Duration).SetEase(bounce1Ease))
        .Append(Tweens::Scale(toy, bounce2Scale, bounce2Duration).SetEase(bounce2Ease))
        .Append(Tweens::Scale(toy, bounce3Scale, bounce3Duration).SetEase(bounce3Ease));
    if (onDone) bounce.OnComplete(*this, std::move(onDone));
}

// Stars that are already unlocked are passed over. Going from 1 star to 3, the second sets off at
// once and the third after 0.3 seconds, at the default interval.
void ToysClosetToy::UpdateStars(int count, bool forced, Action onDone) {
    StarsCount = std::clamp(count, 0, maxStars);
    float delay = 0;
    for (int i = 0; i < StarsCount; ++i) {
        ToysClosetStar& star = *stars[i];
        if (!star.isLocked) continue;
        if (forced) {
            star.Unlock(/*forced=*/true);
            continue;
        }
        // Only the last star carries `onDone`, and the exchange empties it so that it does not run
        // a second time after the loop. If that star was unlocked before, `onDone` is still there
        // and runs straight away.
        const Action onLanded = i == StarsCount - 1 ? std::exchange(onDone, {}) : Action();
        Tweens::Delay(star, delay, [&star, onLanded] { star.Unlock(/*forced=*/false, onLanded); });
        delay += starsInterval;
    }
    if (onDone) onDone();  // No star had to fly.
}

void ToysClosetToy::ShowOutline(bool show) {
    // The pulse set up below loops forever, so it has to be ended before another fade may work on
    // the same outline.
    outlineTween.Kill();
    if (!show) {
        if (_outline) outlineTween = Tweens::Fade(*_outline, 0, 0.7f);
        return;
    }
    if (!_outline) _outline = node().Add<OutlineEffect>();
    _outline->targets = outlineRenderers;
    _outline->color = GameSettings::instance().rightPartOutlineColor.WithAlpha(0);
    outlineTween = Tweens::Fade(*_outline, 1, 1).OnComplete(*this, [this] {
        // Stored over the finished fade, so that the next call's Kill reaches the loop. The
        // outline swings between full and half strength.
        outlineTween = Tweens::Fade(*_outline, 0.5f, 1).SetLoops(loopForever, LoopMode::Yoyo);
    });
}

void ToysClosetToy::ShakeGift() {
    Node& gift = *giftModel;
    const float stray = glm::radians(Random::Range(-shakeRandom, shakeRandom));
    // A unit vector near the z axis: a stray of 0 gives (0, 0, 1), and the gift rocks in the plane
    // of the screen.
    const Vec3 axis(0, std::sin(stray), std::cos(stray));
    // Whole swings, so that it ends upright.
    const float swings = std::max(1.f, std::round(shakeVibrato * shakeDuration));
    const auto swing = [&gift, axis, swings, degrees = shakeStrength,
                        fades = shakeFadeOut](float t) {
        const float angle = degrees * (fades ? 1 - t : 1) * std::sin(pi * swings * t);
        gift.setLocalRotation(glm::angleAxis(glm::radians(angle), axis));
    };
    // An earlier shake is ended first, or two tweens would turn the gift at once.
    Tweens::Kill(gift);
    Tweens::Custom(gift, shakeDuration, {}, swing).SetEase(Ease::Linear);
}

}  // namespace Brova::Closet
