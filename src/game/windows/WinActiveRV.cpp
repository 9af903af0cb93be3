/*
 * Swings an arrow across a row of multiplier segments and reports the value it stands on when the
 * button goes down. Each frame advances a clock, places the arrow by it, finds the segment beneath
 * and hands its value to `setMultiplier`, which raises an event only when the value differs. A
 * press stops the motion, and enabling the component starts it again from the left end.
 */
#include "game/windows/WinActiveRV.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"

namespace Brova {
namespace {

constexpr int multiplierBetweenRects = 2;
constexpr float edgeTolerance = 0.001f;

}  // namespace

void WinMultiplierRect::setMultiplier(int multiplier) {
    _multiplier = multiplier;
    _multiplierText->setText(fmt::format("X{}", multiplier));
}

void WinMultiplierRect::Activate(bool active) {
    _multiplierText->color = active ? _activeColor : Engine::Color::white;
    if (!active) return;
    Node& label = _multiplierText->node();
    Tweens::Kill(label);
    // A killed pulse can leave the label partly enlarged, so the scale goes back to 1 before the
    // next one grows from it.
    label.setLocalScale(1);
    Tweens::Scale(label, 1.2f, 0.1f).SetLoops(2, LoopMode::Yoyo);
}

void WinMultiplierRect::Spark() {
    Tweens::Kill(*_image);
    SetColor(_color);
    Tweens::Recolor(*_image, Engine::Color::white, 0.5f).SetLoops(2, LoopMode::Yoyo);
}

bool WinMultiplierRect::IsPointInside(Vec3 position, float tolerance) const {
    const auto corners = RectOf(node()).worldCorners();
    return corners.front().x - tolerance <= position.x &&
           position.x <= corners.back().x + tolerance;
}

void WinActiveRV::setMultiplier(int multiplier) {
    if (std::exchange(_multiplier, multiplier) != multiplier) MultiplierChanged.Raise(multiplier);
}

void WinActiveRV::OnCreate() {
    const auto found = node().FindAllInChildren<WinMultiplierRect>();
    _rects.assign(found.begin(), found.end());
    // On the press, not the click: the player aims at a moving arrow.
    _button->node().GetOrAdd<PointerTrigger>().onPointerDown.Subscribe(
        *this, [this](const PointerEvent&) { OnButtonDown(); });
}

void WinActiveRV::OnEnable() {
    elapsedTime = 0;
    active = true;
    // The arrow's travel and the segments' corners come from the layout, so it must be current
    // before the first placement.
    RebuildLayout(node());
    MoveArrow();
}

void WinActiveRV::OnFrame() {
    if (!active) return;
    elapsedTime += Time::deltaTime();
    MoveArrow();
}

void WinActiveRV::MoveArrow() {
    // At the default speed, 2 seconds give 1.5 sweeps, which `PingPong` folds to 0.5; easing keeps
    // 0.5, and the arrow is at the centre on its way back.
    _arrowProgress = Eased(Ease::InOutCubic, PingPong(elapsedTime * _loopSpeed, 1));
    const float reach = _arrowBounds->size().x / 2;
    _arrow->setAnchoredPosition(
        {Lerp(-reach, reach, _arrowProgress), _arrow->anchoredPosition().y});

    WinMultiplierRect* rect = rectUnderArrow();
    // In a gap the last segment stays highlighted, and coming back to it does not pulse its label
    // again, though the multiplier drops to 2 meanwhile.
    if (rect && _lastRect != rect) {
        if (_lastRect) _lastRect->Activate(false);
        rect->Activate(true);
        _lastRect = rect;
    }
    setMultiplier(rect ? rect->Multiplier() : multiplierBetweenRects);
}

WinMultiplierRect* WinActiveRV::rectUnderArrow() const {
    for (const Ref<WinMultiplierRect>& rect : _rects) {
        if (rect->IsPointInside(_arrow->node().position(), edgeTolerance)) return rect.get();
    }
    return nullptr;
}

void WinActiveRV::OnButtonDown() {
    // Only the first press after enabling counts.
    if (!std::exchange(active, false)) return;
    MultiplierClicked.Raise(_multiplier);
    if (WinMultiplierRect* rect = rectUnderArrow()) rect->Spark();
}

}  // namespace Brova
