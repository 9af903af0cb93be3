// The frames, and their motion.

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/chooser/ClientLevelSystem.h"

namespace Brova {
namespace {

// Indexes both `gameContainers` and `gamePreviews`; the frame at an index belongs at the place of
// that index.
enum Place { left, centre, right };

Tween SlideTo(const Component& frame, Node& place, float seconds) {
    // Only x comes from the place; the frame keeps its own height.
    RectTransform& rect = RectOf(frame.node());
    const Vec2 goal(RectOf(place).anchoredPosition().x, rect.anchoredPosition().y);
    return Tweens::AnchoredMove(rect, goal, seconds);
}

Tween FadeFrame(const ClientLevelSystemFrameLinker& frame, float alpha, float seconds) {
    // An unfinished fade on the same group would go on writing alpha against the new one.
    Tweens::Kill(*frame.canvasGroup);
    return Tweens::Fade(*frame.canvasGroup, alpha, seconds);
}

}  // namespace

void ClientLevelSystemFrameLinker::ShowLevel(const DraftLevel& level) {
    preview->sprite = level.preview;
    rewardText->setText(fmt::format("+{}", level.reward));
}

void ClientLevelSystem::ShowCentredLevel() {
    const DraftLevel& level = centredLevel();
    gamePreviews[centre]->ShowLevel(level);
    // A fade still running would overwrite the alpha set below.
    Tweens::Kill(*adIcon);
    adIcon->color.a = level.isBonus ? 1 : 0;
    SetAdIconActive(level.isBonus);
}

void ClientLevelSystem::OnFrame() {
    if (Input::DevKeyPressed(Key::D)) NextButtonClick();
}

void ClientLevelSystem::NextButtonClick() {
    // A level that is on its way must stay the centred one, or its win would go to another.
    if (!isSwitching && !isLoading && !activeLevels.empty()) NextLevel();
}

// Frames A, B, C at left, centre and right become B, C, A: B slides out to the left, C slides in
// with the new level, and A jumps to the right to wait for its next turn. The level index wraps
// separately, so with three levels it runs 0, 1, 2, 0.
void ClientLevelSystem::NextLevel() {
    const bool wasBonus = centredLevel().isBonus;
    activeLevelIndex = (activeLevelIndex + 1) % int(activeLevels.size());
    isSwitching = true;

    ClientLevelSystemFrameLinker& leaving = *gamePreviews[centre];
    SlideTo(leaving, *gameContainers[left], moveDuration)
        .SetEase(moveEase)
        .OnComplete(*this, [this] { isSwitching = false; });
    FadeFrame(leaving, 0, appearDuration).SetEase(disappearEase);

    ClientLevelSystemFrameLinker& coming = *gamePreviews[right];
    coming.ShowLevel(centredLevel());
    coming.canvasGroup->alpha = 0;
    SlideTo(coming, *gameContainers[centre], moveDuration).SetEase(moveEase);
    FadeFrame(coming, 1, appearDuration).SetEase(appearEase);

    RectOf(gamePreviews[left]->node())
        .setAnchoredPosition(RectOf(*gameContainers[right]).anchoredPosition());
    // Must follow the moves above, which still use the old order. Afterwards
    // `gamePreviews[centre]` is the incoming frame again.
    std::rotate(gamePreviews.begin(), gamePreviews.begin() + 1, gamePreviews.end());

    // The icon fades only when the kind of level changes; between two regular levels it stays as
    // it is.
    if (centredLevel().isBonus != wasBonus) FadeAdIcon(!wasBonus);
}

void ClientLevelSystem::FadeAdIcon(bool show) {
    Tweens::Kill(*adIcon);
    // Active during a fade in either direction, or a fade-out could not be seen; the end of the
    // tween settles the final state.
    SetAdIconActive(true);
    Tweens::Fade(*adIcon, show ? 1 : 0, appearDuration).OnComplete(*this, [this, show] {
        SetAdIconActive(show);
    });
}

void ClientLevelSystem::SetAdIconActive(bool active) {
    adIcon->node().SetActive(active);
    // The icon's siblings move to fill or free its space.
    RebuildLayout(*adIcon->node().parent());
}

void ClientLevelSystem::ScaleIn(Action onComplete) {
    const ClientLevelSystemFrameLinker& frame = *gamePreviews[centre];
    // The move decides when `onComplete` runs. The fade has its own duration, by default 1.5
    // against 1, so it can still be running then.
    Tweens::LocalMove(frame.node(), {0, 0, savedPos.z}, scaleInDuration)
        .SetEase(scaleInEase)
        .OnComplete(*this, std::move(onComplete));
    Tweens::Scale(frame.node(), savedScale * scaleIn, scaleInDuration).SetEase(scaleInEase);
    FadeFrame(frame, 0, scaleInAppearDuration).SetEase(scaleInAppearEase);
}

}  // namespace Brova
