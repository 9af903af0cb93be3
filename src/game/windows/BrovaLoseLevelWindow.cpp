/*
 * Reports a lost level and offers a restart or, where that button exists, a skip. Each time the
 * window is enabled, it clears the old result, writes the text and starts a routine that holds the
 * buttons back for a moment.
 */
#include "game/windows/BrovaLoseLevelWindow.h"

#include "engine/tasks/Waits.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/windows/WindowChoices.h"
#include "sewing/buttons/CornerButtons.h"
#include "toolkit/haptics/Haptic.h"

namespace Brova {

void BrovaLoseLevelWindow::OnCreate() {
    restartButton->onClick.Subscribe(
        *this, [this] { CloseAfterInterstitial(*this, AdPlacement::loseLevel_restart_fs); });
    if (!skipLevelButton) return;
    skipLevelButton->onClick.Subscribe(*this, [this] {
        // SkipPressed is set in the callback, so pressing the button does not by itself grant the
        // skip.
        CloseForVideo(*this, AdPlacement::loseLevel_skip_rv, [this] { SkipPressed = true; });
    });
}

void BrovaLoseLevelWindow::Show() {
    Window::Show<BrovaLoseLevelWindow>();
    BrovaSettingsButton::Show(true);
}

std::string BrovaLoseLevelWindow::shownText() const {
    return BrovaLevelsView::instance->LocationName() + " Failed";
}

void BrovaLoseLevelWindow::OnEnable() {
    ResetButtonPressed();
    // Cleared on enabling, or a skip from an earlier loss would still read as the answer.
    SkipPressed = false;
    if (shownTextLabel) shownTextLabel->setText(shownText());
    Haptic::Vibrate(HapticType::Medium);
    StartRoutine(RevealButtons());
}

Task<> BrovaLoseLevelWindow::RevealButtons() {
    // The shared parent is switched, which hides both buttons at once and leaves their own active
    // states alone.
    _buttonsParent->SetActive(false);
    co_await Seconds(0.5f);  // A finger still down from the level must not press one.
    _buttonsParent->SetActive(true);
    Haptic::Vibrate(HapticType::Light);
}

}  // namespace Brova
