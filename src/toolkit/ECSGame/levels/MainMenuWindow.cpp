/*
 * Opens the menu and leads from it into play or the skin shop. `Show` puts the level into its menu
 * state before the window appears, and the play button relies on that, because `Play` is ignored
 * in any other state.
 */
#include "toolkit/ECSGame/levels/MainMenuWindow.h"

#include "engine/ui/Button.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/ECSGame/skins/SkinsWindow.h"

namespace VelmarTools::ECSGame {

void MainMenuWindow::Show() {
    GameRoot::Get<WinnableLocationsController>()->GoToMenu();
    Window::Show<MainMenuWindow>();
    // The end-of-level windows and the in-level interface blank this label, so the name is written
    // again here.
    LevelBasedView::SetLevelText(LocationsView::instance->LocationName());
}

void MainMenuWindow::OnCreate() {
    Window::OnCreate();
    // Read once, on creation: changing `playOnButtonDown` later has no effect.
    if (playOnButtonDown) {
        auto& trigger = _buttonPlay->node().GetOrAdd<PointerTrigger>();
        trigger.onPointerDown.Subscribe(*this, [this](const PointerEvent&) { OnPlayPressed(); });
    } else {
        _buttonPlay->onClick.Subscribe(*this, &MainMenuWindow::OnPlayPressed);
    }
    if (_buttonCustomization) {
        _buttonCustomization->onClick.Subscribe(*this, [] { SkinsWindow::Show(); });
    }
}

void MainMenuWindow::OnPlayPressed() {
    setShown(false);
    GameRoot::Get<WinnableLocationsController>()->Play();
}

}  // namespace VelmarTools::ECSGame
