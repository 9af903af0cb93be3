/*
 * Guides the player with holes revealed in turn and one arrow that glides along the two-point path
 * in `points`. Normally that path is recomputed each frame from the thread's end to the target
 * hole, and the endless tween reads it through PlaceArrow, so the arrow keeps up with a moving
 * thread. With `moveFromTouch` the path is instead fixed when the pointer is released, and a press
 * hides the arrow again. Close ends both variants.
 */
#include "sewing/hints/SewingTutorial.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {
namespace {

Vec2 ThreadEnd() {
    return SewingManager::instance->ActiveLine()->sewingSpine->LastPoint();
}

}  // namespace

void SewingTutorial::OnCreate() {
    lineRenderer_ = node().Get<LineRenderer>();
    lineRenderer_->setEnabled(false);
    arrow->SetActive(false);
}

void SewingTutorial::OnLateFrame() {
    // This comes before the `visible` test because a release is what makes the guide visible
    // again.
    if (moveFromTouch && !isComplete && SewingManager::instance->ActiveLine()) FollowTouches();
    if (!visible) return;
    CalcPoints();
    if (points.empty()) return;
    lineRenderer_->points = points;
    // The scale follows the length to keep the pattern's density constant: a path of 3 units with
    // `textureOffset` 2 gets 6 repeats.
    lineRenderer_->material.setMainTextureScale({PolylineLength(points) * textureOffset, 1});
}

void SewingTutorial::ShowTutorial() {
    for (size_t i = 1; i < tutorialHolesOrder.size(); ++i) tutorialHolesOrder[i]->Hide();
    if (pulseHoles) tutorialHolesOrder.at(0)->BeginPulse(true);
    ShowClearArrow();
    if (!moveFromTouch) BeginShowArrow();
}

void SewingTutorial::ShowNextHole() {
    // With three holes, the first two calls reveal the second and the third. The next call closes
    // the guide, but with `moveFromTouch` it first sets `isTighting`, and only the call after that
    // closes.
    const auto next = std::ranges::find_if(
        tutorialHolesOrder, [](const auto& hole) { return hole && !hole->Visible(); });
    if (next != tutorialHolesOrder.end()) {
        (*next)->Show();
        if (pulseHoles) (*next)->BeginPulse(true);
        CalcPoints();
    } else if (moveFromTouch && !isTighting) {
        isTighting = true;
    } else {
        Close();
    }
}

void SewingTutorial::ForcedSetHole(SewingHole& hole) {
    useForcedHole = true;
    forcedHole = hole;
    ShowClearArrow();
}

void SewingTutorial::ShowClearArrow() {
    visible = true;
    arrow->SetActive(true);
    // Starting transparent gives the sequence in BeginShowArrow something to fade in from.
    arrowSprite().color = Color::white.WithAlpha(0);
    CalcPoints();
}

void SewingTutorial::CalcPoints() {
    // The old path stays as it is here, and also when there is no target; in the touch variant
    // ShowMoveFromRelease owns `points`.
    if (SewingManager::instance->isFinished || moveFromTouch) return;
    if (const SewingHole* target = useForcedHole ? forcedHole.get() : lastVisibleHole()) {
        points = {AtDepth(ThreadEnd(), zOffset), AtDepth(target->position(), zOffset)};
    }
}

void SewingTutorial::BeginShowArrow() {
    // Two running sequences would fight over the arrow's position and alpha, so the old one goes
    // first.
    arrowSequence_.Kill();
    PlaceArrow(0);
    lineRenderer_->setEnabled(false);

    SpriteRenderer& sprite = arrowSprite();
    Sequence sequence(*this);
    // Each loop starts back at the thread's end. With the default times and a fade-in, a loop
    // lasts 0.3 + 1 + 1 + 0.3 = 2.6 seconds.
    sequence.AppendCallback([this] { PlaceArrow(0); });
    if (sprite.color != Color::white) sequence.Append(Tweens::Fade(sprite, 1, arrowAppearDuration));
    const auto place = [this](float share) { PlaceArrow(share); };
    sequence
        .Append(Tweens::Between(*this, 0.f, 1.f, arrowMoveDuration, place).SetEase(arrowMoveEase))
        .AppendInterval(arrowMoveDelay)
        .Append(Tweens::Fade(sprite, 0, arrowAppearDuration));
    arrowSequence_ = sequence.SetLoops(loopForever);
}

void SewingTutorial::PlaceArrow(float share) {
    if (!points.empty()) arrow->setPosition(Lerp(points[0], points[1], share));
}

void SewingTutorial::Hide() {
    lineRenderer_->setEnabled(false);
    visible = false;
    arrowSequence_.Kill();
    // The fade-out takes over the loop's handle, so that a BeginShowArrow during the fade cancels
    // it.
    arrowSequence_ = Tweens::Fade(arrowSprite(), 0, arrowAppearDuration);
}

void SewingTutorial::Close() {
    isComplete = true;
    Hide();
    arrow->SetActive(false);
}

void SewingTutorial::FollowTouches() {
    if (Input::pointerPressed()) {
        // Remembered from the press until the release: a touch that was not dragging the needle
        // brings up no arrow.
        canBeShown = SewingManager::instance->sewingNeedle().isDragBeggined;
        if (visible) Hide();
    }
    if (Input::pointerReleased() && canBeShown) ShowMoveFromRelease();
}

void SewingTutorial::ShowMoveFromRelease() {
    const bool fromFinger = GameConfig::instance->tutorialMoveFromTouch;
    if (fromFinger) lastTouchPoint = camera->ScreenToWorld(Input::pointerPosition());
    if (const SewingHole* hole = lastVisibleHole()) {
        const Vec2 target = fromFinger && isTighting ? tightPoint->position() : hole->position();
        const Vec2 from = fromFinger ? lastTouchPoint : ThreadEnd();
        // The step from the thread's end to the target is carried over to `from`. With the
        // thread's end at (1, 1), the target at (4, 3) and the finger at (0, -2), the arrow runs
        // from (0, -2) to (3, 0). When `from` is the thread's end itself, it ends on the target.
        points = {AtDepth(from, zOffset), AtDepth(from + target - ThreadEnd(), zOffset)};
    }
    visible = true;
    BeginShowArrow();
}

void SewingTutorial::ShowTips() {
    StartRoutine(PulseInTurn());
}

Task<> SewingTutorial::PulseInTurn() {
    for (size_t i = 1; i < tutorialHolesOrder.size(); ++i) {
        tutorialHolesOrder[i]->PulseOnce();
        co_await Seconds(0.2f);
    }
}

SewingHole* SewingTutorial::lastVisibleHole() const {
    // Searching from the back finds the hole revealed last; null entries are passed over.
    const auto last = std::find_if(tutorialHolesOrder.rbegin(), tutorialHolesOrder.rend(),
                                   [](const auto& hole) { return hole && hole->Visible(); });
    return last == tutorialHolesOrder.rend() ? nullptr : last->get();
}

SpriteRenderer& SewingTutorial::arrowSprite() const {
    return *Ref(arrow->FindInChildren<SpriteRenderer>(Inactive::Include));
}

}  // namespace Sewing
