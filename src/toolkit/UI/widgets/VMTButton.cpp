/*
 * Subscribes to the button on its own node at creation, then answers a press according to its
 * `haptic` and `sound` fields.
 */
#include "toolkit/UI/widgets/VMTButton.h"

#include "toolkit/haptics/Haptic.h"

namespace VelmarTools::UI {

void VMTButton::OnPressed() {
    if (haptic) Haptic::Vibrate();
    if (sound) throw std::runtime_error("audio is not enabled");
}

void VMTButton::OnCreate() {
    button = node().Get<Button>();
    button->onClick.Subscribe(*this, &VMTButton::OnPressed);
}

}  // namespace VelmarTools::UI
