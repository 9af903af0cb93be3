/*
 * Offers two ways on from a lost level: a restart through the base window, or a continuation of
 * the same level after an ad. The buttons are wired once, on creation, while the ad offer is
 * decided anew at each enabling.
 */
#include "toolkit/ECSGame/levels/LoseLevelWindow.h"

#include "engine/ui/Button.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

namespace VelmarTools::ECSGame {

void LoseLevelWindow::Show() {
    ShowWithDelay<LoseLevelWindow>(
        [](Ref<LoseLevelWindow> window) { return window->showingDelay; });
}

void LoseLevelWindow::OnCreate() {
    EndLevelWindow::OnCreate();
    if (restartLevelButton) {
        restartLevelButton->onClick.Subscribe(*this, &LoseLevelWindow::OnRestartLevelPressed);
    }
    if (continueForAdButton) {
        continueForAdButton->SubscribeAdWatched([this] { OnContinueAdWatched(); });
    }
}

void LoseLevelWindow::OnEnable() {
    EndLevelWindow::OnEnable();
    if (continueForAdButton) continueForAdButton->node().SetActive(proposeAds());
}

void LoseLevelWindow::OnContinueAdWatched() {
    setShown(false);
    // Acts only in the lost state, so nothing may send the level to the menu before this call.
    levelsController()->ContinueAfterLose();
}

}  // namespace VelmarTools::ECSGame
