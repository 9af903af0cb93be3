/*
 * Offers coins for a video and pays them once it is earned; both buttons take the same latch, so a
 * refusal is ignored while the video is pending.
 */
#include "game/windows/GetCoinsWindow.h"

#include "game/money/BrovaMoneySoakEffect.h"
#include "game/windows/WindowChoices.h"

namespace Brova {

void GetCoinsWindow::OnCreate() {
    getButton->onClick.Subscribe(*this, &GetCoinsWindow::OnGetPressed);
    noThanksButton->onClick.Subscribe(*this, [this] {
        if (TryPressButton()) Close();
    });
}

void GetCoinsWindow::Show() {
    ResetButtonPressed();
    // A payment from an earlier showing must not count for this one.
    GetPressed = false;
    Window::Show<GetCoinsWindow>();
}

void GetCoinsWindow::OnGetPressed() {
    CloseForVideo(*this, AdPlacement::getCoins_rv, [this] {
        GetPressed = true;
        BrovaMoneySoakEffect::instance->Explode(reward);
    });
}

}  // namespace Brova
