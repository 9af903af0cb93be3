/*
 * Gives the level's hint in one of two modes, set by the price in the balance config: at 0 a press
 * takes a counted hint, above 0 it costs coins or, when these fall short, a video. Click and
 * OnAdButtonClick check their own conditions and both end in ExecuteAction. Changes of the coins
 * or of the hint count lead back to UpdateView, which reads its values afresh.
 */
#include "sewing/buttons/BrovaTipButton.h"

#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/money/BrovaMoneyController.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/AdRequests.h"
#include "sewing/hints/BrovaTipsCountController.h"

namespace Sewing {
namespace {

BrovaTipsCountController& Tips() {
    return BrovaWindows::TipsController();
}

}  // namespace

int BrovaTipButton::Price() {
    return GameConfig::instance->hintPrice;
}

void BrovaTipButton::OnCreate() {
    CoreGameTopButton::OnCreate();
    instance = this;
    _adButton->onClick.Subscribe(*this, &BrovaTipButton::OnAdButtonClick);
}

void BrovaTipButton::OnFirstFrame() {
    const auto refresh = [this](int) { UpdateView(); };
    BrovaRoot::instance->money->AmountChanged.Subscribe(*this, refresh);
    Tips().AmountChanged.Subscribe(*this, refresh);
    UpdateView();
}

void BrovaTipButton::Click() {
    CoreGameTopButton::Click();
    if (levelHasEnded()) return;
    // Parsed as price ? (used || TryBuy()) : HasTips(). A hint already used on this level
    // short-circuits TryBuy, so a repeat takes no coins.
    if (PayedHint() ? Tips().TipUsedOnThisLevel || TryBuy() : Tips().HasTips()) ExecuteAction();
}

bool BrovaTipButton::TryBuy() {
    if (!EnoughMoney()) return false;
    Pay(Price());
    return true;
}

void BrovaTipButton::OnAdButtonClick() {
    // The base's Click is named so that just the bump runs; this class's own would try to buy.
    CoreGameTopButton::Click();
    if (!PayedHint()) return;
    const auto onVideoEnded = [this](bool earned) {
        if (earned) ExecuteAction();
    };
    RequestVideo(*this, AdPlacement::core_hint_rv, onVideoEnded, !Tips().TipUsedOnThisLevel);
}

void BrovaTipButton::ExecuteAction() {
    if (levelHasEnded()) return;
    if (!Tips().TipUsedOnThisLevel) {
        Tips().UseTip(false);
        if (!PayedHint()) {
            FloatCost(*_countFadeText, 1);
        } else if (EnoughMoney()) {
            FloatCost(*_priceFadeText, Price());
        }
    }
    BrovaWindows::instance->OnTipUsed();
    UpdateView();
}

// With a price of 100, 150 coins show the price and 50 show the ad button instead. With a price of
// 0 neither is shown, and the count appears while hints are left.
void BrovaTipButton::UpdateView() {
    const bool counted = !PayedHint() && Tips().HasTips();
    const bool forCoins = PayedHint() && EnoughMoney();

    SetInteractable(!Tips().TipUsedOnThisLevel);
    Show(counted || forCoins);
    _adButton->node().SetActive(PayedHint() && !forCoins);
    _countText->node().parent()->SetActive(counted);
    _countText->setText(std::to_string(Tips().TipsCount()));
    _priceText->node().parent()->SetActive(forCoins);
    if (forCoins) {
        _priceText->setText(std::to_string(Price()));
        _coinsLeftText->setText(coinsLeftText());
    }
}

}  // namespace Sewing
