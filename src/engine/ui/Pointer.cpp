/*
 * Forwards pointer and drag callbacks to the listeners of the matching event; the one decision
 * made here is whether to claim a drag.
 */
#include "engine/ui/Pointer.h"

namespace Engine {

void PointerTrigger::OnPointerDown(const PointerEvent& event) {
    onPointerDown.Raise(event);
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
    onPointerUp.Raise(event);
}

void PointerTrigger::OnPointerClick(const PointerEvent& event) {
    onPointerClick.Raise(event);
}

void PointerTrigger::OnPointerEnter(const PointerEvent& event) {
    onPointerEnter.Raise(event);
}

void PointerTrigger::OnPointerExit(const PointerEvent& event) {
    onPointerExit.Raise(event);
}

bool PointerTrigger::TakesDrag(const PointerEvent&) const {
    // A listener on one of the three events is enough to claim the drag. With none, it passes to
    // the nodes above, for instance a scroll view around the trigger.
    return onDragBegin.hasListeners() || onDrag.hasListeners() || onDragEnd.hasListeners();
}

void PointerTrigger::OnDragBegin(const PointerEvent& event) {
    onDragBegin.Raise(event);
}

void PointerTrigger::OnDrag(const PointerEvent& event) {
    onDrag.Raise(event);
}

void PointerTrigger::OnDragEnd(const PointerEvent& event) {
    onDragEnd.Raise(event);
}

}  // namespace Engine
