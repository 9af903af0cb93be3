/*
 * Connects a button to an abstract setting and shows one of two nodes for its state. The
 * subclasses read and write the setting where it lives, so the view keeps no copy.
 */
#include "toolkit/UI/widgets/ToggleView.h"

#include "engine/core/Time.h"
#include "toolkit/haptics/Haptic.h"
#include "toolkit/root/FrameRate.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools {

void ToggleView::UpdateView() {
    const bool on = value();
    Utils::SetActiveSafe(onParent, on);
    Utils::SetActiveSafe(offParent, !on);
}

void ToggleView::OnTogglePressed() {
    setValue(!value());
    // Reads the setting again instead of assuming the write took effect, and does so before
    // listeners hear of it.
    UpdateView();
    onValueChanged.Raise(value());
}

void ToggleView::OnCreate() {
    if (button) button->onClick.Subscribe(*this, &ToggleView::OnTogglePressed);
}

bool HapticSettingsView::value() const {
    return Haptic::on();
}

void HapticSettingsView::setValue(bool value) {
    Haptic::setOn(value);
}

bool HighFPSSettingsView::value() const {
    // Any other frame rate counts as off, so the next press selects the high one.
    return Time::targetFrameRate() == FrameRate::HighFPS;
}

void HighFPSSettingsView::setValue(bool value) {
    Time::setTargetFrameRate(value ? FrameRate::HighFPS : FrameRate::LowFPS);
}

}  // namespace VelmarTools
