#include "sewing/undo/BrovaUndoButton.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/money/BrovaMoneyController.h"
#include "services/ads/AdRequests.h"
#include "services/ads/BrovaPalvoManager.h"
#include "sewing/level/SewingStepManager.h"
#include "sewing/undo/UndoManager.h"

namespace Sewing {

void BrovaUndoButton::OnCreate() {
    CoreGameTopButton::OnCreate();
    instance = this;
    _adButton->onClick.Subscribe(*this, &BrovaUndoButton::OnAdButtonClicked);
}

void BrovaUndoButton::OnFirstFrame() {
    BrovaRoot::instance->money->AmountChanged.Subscribe(*this, [this](int) { UpdateView(); });
    UpdateView();
}

void BrovaUndoButton::Click() {
    CoreGameTopButton::Click();
    const Ref<UndoManager> policy = UndoManager::instance;
    if (!policy || !policy->HasSteps() || levelHasEnded()) return;

    if (policy->Type() == UndoType::UNDO_3UndoPerLevel) {
        UndoFromAllowance(*policy);
    } else if (policy->AdToShow()) {
        Log::Info("Undo for ad");
        RequestInterstitial(*this, AdPlacement::core_undo_fs, [this] { ExecuteAction(); });
    } else {
        SewingStepManager::instance->UndoStep();
    }
    ButtonClicked.Raise();
}

void BrovaUndoButton::UndoFromAllowance(UndoManager& policy) {
    if (policy.HasUndos()) {
        SewingStepManager::instance->UndoStep();
    } else if (policy.CanBuyUndo()) {
        SewingStepManager::instance->UndoStep();
        policy.BuyUndo();
        FloatCost(*_priceFadeText, GameConfig::instance->undoPrice);
    }
}

void BrovaUndoButton::OnAdButtonClicked() {
    RequestVideo(*this, AdPlacement::core_undo_rv, [this](bool earned) {
        if (earned) ExecuteAction();
    });
}

void BrovaUndoButton::ExecuteAction() {
    if (!UndoManager::instance) return;
    SewingStepManager::instance->UndoStep();
    UndoManager::instance->AdWatched();
}

void BrovaUndoButton::Spark() {
    _spark->Play();
}

void BrovaUndoButton::UpdateView() {
    const Ref<UndoManager> policy = UndoManager::instance;
    if (!policy) return;

    const bool counted = policy->Type() == UndoType::UNDO_3UndoPerLevel;
    const bool free = !counted || policy->HasUndos();
    const bool forCoins = !free && policy->CanBuyUndo();

    SetInteractable(policy->HasSteps());
    Show(free || forCoins);
    ShowCount(counted && free);
    UpdateVisibleCount(policy->UndosCount());
    ShowPrice(forCoins);
    if (forCoins) {
        UpdateVisiblePrice(GameConfig::instance->undoPrice);
        _coinsLeftText->setText(coinsLeftText());
    }
}

void BrovaUndoButton::SetInteractable(bool interactable) {
    _button->interactable = interactable;
    DimIcons(_icons, interactable);
}

void BrovaUndoButton::ShowPrice(bool show) {
    _priceText->node().parent()->SetActive(show);
}

void BrovaUndoButton::ShowCount(bool show) {
    _countText->node().parent()->SetActive(show);
}

void BrovaUndoButton::UpdateVisibleCount(int count) {
    _countText->setText(std::to_string(count));
}

void BrovaUndoButton::UpdateVisiblePrice(int price) {
    _priceText->setText(std::to_string(price));
}

void UndoAdIconBehaviour::OnCreate() {
    node().Get<BrovaUndoButton>().ButtonClicked.Subscribe(*this, &UndoAdIconBehaviour::UpdateView);
}

// Whether an interstitial may be shown changes with time alone, and nothing announces it.
Task<> UndoAdIconBehaviour::KeepUpToDate() {
    while (enabled()) {
        UpdateView();
        co_await Seconds(0.3f);
    }
}

void UndoAdIconBehaviour::UpdateView() {
    const Ref<UndoManager> policy = UndoManager::instance;
    _icon->SetActive(policy && GameConfig::instance->showAdIconOnUndo && policy->AdToShow() &&
                     BrovaPalvoManager::instance()->IsFSCouldBeShown());
}

}  // namespace Sewing
