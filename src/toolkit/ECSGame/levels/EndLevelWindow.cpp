/*
 * Carries what the end-of-level windows share: the title, the haptic and two ways out, restart or
 * next level. Both hide the window, tell the controller and then open the main menu.
 */
#include "toolkit/ECSGame/levels/EndLevelWindow.h"

#include "engine/ui/Label.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/MainMenuWindow.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/haptics/Haptic.h"

namespace VelmarTools::ECSGame {

std::string EndLevelWindow::shownText() const {
    return LocationsView::instance->LocationName();
}

bool EndLevelWindow::proposeAds() {
    return AdsManager::AdsEnabled();
}

Ref<WinnableLocationsController> EndLevelWindow::levelsController() {
    return GameRoot::Get<WinnableLocationsController>();
}

void EndLevelWindow::OnEnable() {
    Window::OnEnable();
    LevelBasedView::SetLevelText("");
    // `shownText` is virtual, so the title includes the line that a subclass adds.
    if (shownTextLabel) shownTextLabel->setText(shownText());
    Haptic::Vibrate(HapticType::Medium);
}

void EndLevelWindow::OnRestartLevelPressed() {
    setShown(false);
    levelsController()->RestartLocation();
    MainMenuWindow::Show();
}

void LeaveForNextLevel(Window& window) {
    window.setShown(false);
    // `canChangePrivate` of `LevelBasedController` holds only in the won or lost state, which
    // `MainMenuWindow::Show` ends, so the change has to come first.
    GameRoot::Get<WinnableLocationsController>()->ChangeLocation();
    MainMenuWindow::Show();
}

}  // namespace VelmarTools::ECSGame
