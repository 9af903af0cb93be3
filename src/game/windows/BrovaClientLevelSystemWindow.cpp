/*
 * Sets up the surroundings of the level chooser: it marks the game as not in play, shows settings
 * and money in place of the home button, and reports a press on the skins button through a flag.
 */
#include "game/windows/BrovaClientLevelSystemWindow.h"

#include "game/levels/GameManager.h"
#include "game/money/BrovaMoneyView.h"
#include "rewards/shop/SkinsEntry.h"
#include "sewing/buttons/CornerButtons.h"

namespace Brova::UI {

void BrovaClientLevelSystemWindow::OnCreate() {
    if (!_skinsButton) return;
    _skinsButton->onClick.Subscribe(*this, [this] {
        // Set before Close, so that it already holds when the window closes.
        SkinsButtonPressed = true;
        Close();
    });
}

void BrovaClientLevelSystemWindow::Show() {
    ResetButtonPressed();
    Window::Show<BrovaClientLevelSystemWindow>();
    SkinsButtonPressed = false;
    *GameManager::InGame = false;
    BrovaSettingsButton::Show(true);
    BrovaHomeButton::Show(false);
    BrovaMoneyView::SetVisible(true);
    UpdateSkinsEntry(_skinsAvailableParent, _spark);
}

}  // namespace Brova::UI
