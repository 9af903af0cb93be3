/*
 * Offers the restart of a level and decides how it is paid for. A click goes one of three ways,
 * through an interstitial, through a free restart or through coins, and each way ends in the same
 * action, which passes the restart to the windows router. The price is read from the config at
 * every use, and the look is worked out again after a click and whenever the coin amount changes.
 */
#include "game/widgets/BrovaRestartButton.h"

#include "engine/core/Log.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/money/BrovaMoneyController.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/AdRequests.h"

namespace Brova {

int BrovaRestartButton::Price() {
    return GameConfig::instance->restartPrice;
}

void BrovaRestartButton::OnCreate() {
    CoreGameTopButton::OnCreate();
    instance = this;
    // ShowSpark offsets the hint from this stored place, so repeated calls do not add up.
    _startHintpos = _hint->anchoredPosition();
}

void BrovaRestartButton::OnFirstFrame() {
    BrovaRoot::instance->money->AmountChanged.Subscribe(*this, [this](int) { UpdateView(); });
    _adButton->onClick.Subscribe(*this, [this] {
        if (_button->interactable) BrovaWindows::instance->ShowGetCoinsWindow();
    });
    UpdateView();
}

void BrovaRestartButton::UpdateView() {
    // At a price of 100, 99 coins hide the button and 100 show it.
    Show(!PayedRestart() || EnoughMoney());
    _priceText->node().parent()->SetActive(PayedRestart() && freeRestartsCount <= 0);
    if (!PayedRestart()) return;
    _priceText->setText(std::to_string(Price()));
    _coinsLeftText->setText(coinsLeftText());
}

void BrovaRestartButton::Click() {
    CoreGameTopButton::Click();
    if (!PayedRestart()) {
        // The restart sits in the callback, so it belongs to the end of the request and not to the
        // click.
        RequestInterstitial(*this, AdPlacement::core_restart_fs, [this] { ExecuteAction(); });
    } else if (freeRestartsCount > 0) {
        --freeRestartsCount;
        ExecuteAction();
    } else if (EnoughMoney()) {
        Pay(Price());
        FloatCost(*_priceFadeText, Price());
        ExecuteAction();
    }
    UpdateView();
}

void BrovaRestartButton::ExecuteAction() {
    Log::Info("---Restart action excecuted");
    BrovaWindows::instance->OnRestartPressed();
}

void BrovaRestartButton::SetInteractable(bool interactable) {
    if (_button->interactable == interactable) return;
    _button->interactable = interactable;
    DimIcons(_icons, interactable);
}

void BrovaRestartButton::ShowSpark(bool show) {
    if (!show) return _spark->Stop();
    _spark->Play();
    const bool priceShown = PayedRestart() && EnoughMoney() && freeRestartsCount <= 0;
    // The hint drops by 70 units only when the badge is visible, by the same conditions that
    // UpdateView uses.
    _hint->setAnchoredPosition(_startHintpos + Vec2(0, priceShown ? -70 : 0));
}

}  // namespace Brova
