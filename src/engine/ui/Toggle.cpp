/*
 * Switches a checkmark on and off, and switches off the others in its group before its own
 * listeners are told.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (on && group_) {
        // Walks a copy, because listeners of the other toggles may change the group's list
        // meanwhile.
        for (const auto& other : std::vector(group_->toggles_)) {
            if (other && other != this) other->setIsOn(false);
        }
    }
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::setGroup(ToggleGroup& group) {
    // Removing first keeps a toggle from being listed twice when it is enabled again.
    if (group_) std::erase(group_->toggles_, Ref(*this));
    group_ = group;
    group.toggles_.emplace_back(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool heldOn = isOn_ && group_ && !group_->allowSwitchOff;
    if (IsInteractable() && !heldOn) setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (group_) setGroup(*group_);  // A copy is not in its original's group yet.
    SetIsOnWithoutNotify(isOn_);
}

void Toggle::OnFirstFrame() {
    SetIsOnWithoutNotify(isOn_);
}

}  // namespace Engine
