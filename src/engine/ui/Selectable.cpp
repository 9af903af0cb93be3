/*
 * Blends a control between its resting, pressed and disabled looks. The pointer handlers all end
 * in SetPressed, which freezes the depth reached so far and restarts the clock. ChangeLook then
 * works the depth out from real time, so no step per frame is needed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float pressSeconds = 0.06f;

}  // namespace

bool Selectable::IsInteractable() const {
    for (const Node* above = &node(); above; above = above->parent()) {
        const auto* group = FindEnabled<InputGroup>(*above);
        if (group && !group->interactable) return false;
    }
    return interactable;
}

bool Selectable::isPressed() const {
    return down_ && inside_;
}

void Selectable::ChangeLook(UiLook& look) const {
    if (!IsInteractable()) {
        look.tint = look.tint * disabledTint;
        return;
    }
    const float depth = pressDepth();
    look.tint = look.tint * Lerp(Color::white, pressedTint, depth);
    look.scale *= Lerp(1.f, pressedScale, depth);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetPressed(IsInteractable(), true);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetPressed(false, inside_);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    SetPressed(down_, true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    SetPressed(down_, false);
}

void Selectable::OnCreate() {
    UiComponent::OnCreate();
    if (!targetGraphic) targetGraphic = node().Find<Graphic>();
}

void Selectable::OnDisable() {
    down_ = inside_ = false;
    depthAtChange_ = 0;
}

void Selectable::SetPressed(bool down, bool inside) {
    // Must come before the fields change, since pressDepth() reads all of them. A quick release so
    // fades from where the press had got to.
    depthAtChange_ = pressDepth();
    changeTime_ = Time::realTime();
    down_ = down;
    inside_ = inside;
}

float Selectable::pressDepth() const {
    const float progress = (Time::realTime() - changeTime_) / pressSeconds;
    // Released at depth 1, the control is at 0.5 after 0.03 seconds and at 0 after 0.06.
    return MoveTowards(depthAtChange_, isPressed() ? 1.f : 0.f, progress);
}

}  // namespace Engine
