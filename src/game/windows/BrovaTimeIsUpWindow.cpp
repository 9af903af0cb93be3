/*
 * Turns the answer to an offer of more time into a number of seconds. A showing starts at 0, and
 * only the video's callback raises it.
 */
#include "game/windows/BrovaTimeIsUpWindow.h"

#include "game/widgets/ButtonHelpers.h"
#include "game/windows/WindowChoices.h"

namespace Brova {

void BrovaTimeIsUpWindow::OnCreate() {
    _continueBtn->onClick.Subscribe(*this, [this] {
        // `_secondsToAdd` is read when the callback runs, so a value set after `OnCreate` still
        // counts.
        CloseForVideo(*this, AdPlacement::timer_extend_rv,
                      [this] { AddedSeconds = _secondsToAdd; });
    });
    _noThanksBtn->onClick.Subscribe(*this, &BrovaTimeIsUpWindow::Decline);
}

void BrovaTimeIsUpWindow::Show() {
    ResetButtonPressed();
    AddedSeconds = 0;
    Window::Show<BrovaTimeIsUpWindow>();
    RevealLater(*_noThanksBtn);
}

void BrovaTimeIsUpWindow::Decline() {
    if (!TryPressButton()) return;
    AddedSeconds = 0;
    Close();
}

void BrovaTimeIsUpWindow::SetButtonText(int seconds) {
    const int minutes = seconds / 60;
    // Minutes are used only when nothing is left over: 180 gives "+3 minutes", but 150 leaves 30
    // and stays "+150 seconds".
    _buttonText->setText(seconds % 60 != 0
                             ? fmt::format("+{} seconds", seconds)
                             : fmt::format("+{} minute{}", minutes, minutes == 1 ? "" : "s"));
}

}  // namespace Brova
