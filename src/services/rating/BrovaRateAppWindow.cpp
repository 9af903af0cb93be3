/*
 * Runs the rating window: enabling it counts a showing and lights the stars one by one, then a
 * press on either button answers it. Rate opens the store, waits for the game to have the focus,
 * and tells the controller not to ask again. Closing leaves just the counted showing.
 */
#include "services/rating/BrovaRateAppWindow.h"

#include "engine/core/Log.h"
#include "engine/host/App.h"
#include "engine/tween/Tweens.h"
#include "services/rating/BrovaRateAppController.h"
#include "services/rating/RateApp.h"

namespace Brova::UI {

void RateStar::SetActive(bool active) {
    Node& star = *ActiveStar;
    star.SetActive(active);
    // Ends a running pop first, so that two tweens do not fight over the scale. The star then
    // grows from 0 to 1.2 and settles at 1.
    Tweens::Kill(star);
    star.setLocalScale(0);
    Sequence(star).Append(Tweens::Scale(star, 1.2f, 0.3f)).Append(Tweens::Scale(star, 1.f, 0.7f));
}

void BrovaRateAppWindow::OnCreate() {
    rateButton->onClick.Subscribe(*this, &BrovaRateAppWindow::Rate);
    closeButton->onClick.Subscribe(*this, &BrovaRateAppWindow::CloseButtonPressed);
}

void BrovaRateAppWindow::OnEnable() {
    accepted_ = false;
    ResetButtonPressed();
    GameRoot::Get<BrovaRateAppController>()->StateAsShown();
    StartRoutine(LightStars());
}

Task<> BrovaRateAppWindow::LightStars() {
    for (const Ref<RateStar>& star : stars) star->SetActive(false);
    co_await EndOfFrame();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetActive(true);
        co_await Seconds(0.1f);
    }
}

Task<> BrovaRateAppWindow::Rate() {
    if (!TryPressButton()) co_return;
    accepted_ = true;
    RateApp::Open();
    co_await Seconds(1);  // Time for the store to take the focus.
    // If the store never took the focus, there is nothing to wait for and the window closes at
    // once.
    if (!App::hasFocus()) {
        Log::Info("RateApp Awaiting Focus");
        co_await Until(App::hasFocus);
    }
    Log::Info("Application focused after a RateApp");
    GameRoot::Get<BrovaRateAppController>()->NeverShowAgain();
    Close();
}

void BrovaRateAppWindow::CloseButtonPressed() {
    if (TryPressButton()) Close();
}

}  // namespace Brova::UI
