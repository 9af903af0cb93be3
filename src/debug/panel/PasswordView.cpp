/*
 * Collects the digits of the PIN and reports whether they match. Show stores the callback and
 * clears earlier digits, each press goes through OnDigitPressed, and OnFinished hides the pad and
 * answers.
 */
#include "debug/panel/PasswordView.h"

#include "debug/panel/DebugPanelSettings.h"
#include "engine/ui/Button.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::DebugTools {

std::string PasswordView::password() {
    const std::optional<int> pin = DebugPanelSettings::instance().password();
    return pin ? std::to_string(*pin) : "";
}

void PasswordView::Show(std::function<void(bool)> callback) {
    onResponse = std::move(callback);
    node().SetActive(true);
    SetEntered("");
}

void PasswordView::OnDigitPressed(int digit) {
    SetEntered(enteredPassword + std::to_string(digit));
    const std::string pin = password();
    // With the PIN 1234, entering 1, 2 and 9 gives no answer yet; a fourth digit does, here with
    // false.
    if (enteredPassword.size() >= pin.size()) OnFinished(enteredPassword == pin);
}

void PasswordView::OnCreate() {
    for (int digit = 0; digit < std::ssize(digitButtons); ++digit) {
        // A button's position in the list is its digit, captured by value because the loop
        // variable changes.
        digitButtons[digit]->onClick.Subscribe(*this, [this, digit] { OnDigitPressed(digit); });
    }
}

void PasswordView::SetEntered(std::string digits) {
    enteredPassword = std::move(digits);
    Utils::SetTextSafe(progress, std::string(enteredPassword.size(), '*'));
}

void PasswordView::OnFinished(bool success) {
    node().SetActive(false);
    if (onResponse) onResponse(success);
}

}  // namespace VelmarTools::DebugTools
