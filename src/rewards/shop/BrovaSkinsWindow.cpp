/*
 * Runs the shop window: one tab shown at a time, coins for a watched video, and a close that goes
 * through an interstitial request. Show and Close also switch the maker of thread icons on and
 * off, so the two have to stay paired.
 */
#include "rewards/shop/BrovaSkinsWindow.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameConfig.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "platform/text/Localization.h"
#include "rewards/shop/LineSkinIconMaker.h"
#include "rewards/shop/StoreTab.h"
#include "services/ads/AdRequests.h"

namespace Brova {

void BrovaSkinsWindow::OnCreate() {
    for (const auto& tab : _tabs) tab->TabPressed.Subscribe(*this, &BrovaSkinsWindow::OnTabPressed);
    _closeButton->onClick.Subscribe(*this, &BrovaSkinsWindow::Close);
    _getCoinsButton->onClick.Subscribe(*this, &BrovaSkinsWindow::OnGetClicked);
}

void BrovaSkinsWindow::OnFirstFrame() {
    // The router may have chosen a tab already.
    if (std::ranges::none_of(_tabs, [](const auto& tab) { return tab->Selected(); })) SelecTab(0);
}

void BrovaSkinsWindow::Show() {
    // Clears a press left over from the last visit, which would otherwise block the coin button.
    ResetButtonPressed();
    Window::Show<BrovaSkinsWindow>();
    Ref(_getCoinsButton->node().FindInChildren<Label>(Inactive::Include))
        ->setText(fmt::format("{} {}", Platform::Translate("UI_Claim"), _moneyToAdd));
    LineSkinIconMaker::instance->Show();
}

void BrovaSkinsWindow::Close() {
    const auto close = [this] {
        // First, since a listener of the close may open the shop again.
        LineSkinIconMaker::instance->Hide();
        Zid3UWindow::Close();
    };
    // The closing is handed to the request as its continuation, so nothing is hidden before the
    // request calls it.
    RequestInterstitial(*this, AdPlacement::close_skinsWindow, close,
                        GameConfig::instance->FsOnWindowClose);
}

void BrovaSkinsWindow::SelecTab(int index) {
    // With four tabs, -3 opens the first and 9 the last. At least one tab is needed.
    OnTabPressed(*_tabs.at(std::clamp(index, 0, int(_tabs.size()) - 1)));
}

void BrovaSkinsWindow::OnTabPressed(StoreTab& pressed) {
    if (pressed.Selected()) return;
    // Each tab is told, the pressed one with true and the others with false, so the old page goes
    // as the new one comes.
    for (const auto& tab : _tabs) tab->Show(tab == &pressed);
}

void BrovaSkinsWindow::OnGetClicked() {
    // Holds off further presses until the video's callback resets the button, whether or not the
    // coins were earned.
    if (!TryPressButton()) return;
    RequestVideo(*this, AdPlacement::getCoins_rv, [this](bool earned) {
        if (earned) BrovaMoneySoakEffect::instance->Explode(_moneyToAdd);
        ResetButtonPressed();
    });
}

}  // namespace Brova
