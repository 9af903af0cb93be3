/*
 * Builds a cell for each skin config and refreshes the cells from the controller, which stays the
 * source of truth: a press changes the controller first and then calls UpdateItems. While enabled,
 * a routine also refreshes the cells when the coins change. The subclasses at the end differ only
 * in the controller they supply.
 */
#include "rewards/shop/SkinTabContents.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/BrovaRoot.h"
#include "rewards/shop/BrovaSkinItemView.h"
#include "rewards/skins/SkinControllers.h"
#include "services/ads/AdRequests.h"
#include "services/ads/BrovaPalvoManager.h"

namespace Brova {

void SkinTabContents::LoadItems() {
    // Emptying the list first keeps it free of destroyed cells while their nodes go, and lets
    // LoadItems run again.
    for (const auto& item : std::exchange(items, {})) DestroyNow(item->node());
    for (const SkinConfig& config : SkinController().viewConfigs()) {
        BrovaSkinItemView& item = Instantiate(*_itemPrefab, _itemsParent.get());
        item.node().name = config->name;
        item.Init(config);
        item.ButtonPressed.Subscribe(*this, &SkinTabContents::OnItemButtonPressed);
        items.emplace_back(item);
    }
    UpdateItems();
}

void SkinTabContents::OnEnable() {
    UpdateItems();
    StartRoutine(PollCoins());
}

Task<> SkinTabContents::PollCoins() {
    while (true) {
        co_await Seconds(1);
        const double money = Controller::money();
        // _lastMoney starts at -1, so with a balance of zero or more the first poll refreshes
        // once.
        if (std::exchange(_lastMoney, money) != money) UpdateItems();
    }
}

void SkinTabContents::UpdateItems() {
    BrovaSkinController& skins = SkinController();
    for (const auto& item : items) {
        const int64_t id = item->id;
        item->setEnoughMoney(skins.IsEnoughMoneyToBuy(id));
        item->setActive(id == skins.ActiveSkinId());
        item->setSelected(id == skins.selectedSkinId);
        item->setOwned(skins.IsOwned(id));
        item->setLocked(skins.IsLocked(id));
        item->UpdateView();
        // This clears the mark that it tests, so the next refresh does not replay the effect.
        if (skins.TryShowAvailable(id)) item->PlayAvailableEffect();
    }
    TriggerContentsChanged();
}

void SkinTabContents::SelectItem(int64_t id) {
    if (SkinController().IsLocked(id)) return;
    SkinController().SelectSkin(id);
    UpdateItems();
}

void SkinTabContents::ActivateItem(int64_t id) {
    SkinController().ActivateSkin(id);
    UpdateItems();
}

void SkinTabContents::OnItemButtonPressed(int64_t id) {
    BrovaSkinController& skins = SkinController();
    if (!skins.IsLocked(id)) {
        skins.SelectSkin(id);
        if (skins.IsOwned(id)) {
            skins.ActivateSkin(id);
        } else if (skins.IsForAd(id)) {
            // Comes before the buying branch because TryBuySkin does not look at the ad tag and
            // would take coins.
            OfferVideo(id);
        } else if (!skins.TryBuySkin(id)) {
            // The skin is neither locked nor owned here, so the price is what is left to refuse
            // it: 60 coins against 100 ends in a pulse.
            PulseGetCoinsButton();
        }
    }
    UpdateItems();
}

void SkinTabContents::OfferVideo(int64_t id) {
    if (!BrovaPalvoManager::instance()->RewardedAvailable()) return;
    RequestVideo(*this, AdPlacement::skinsWindow_unlockSkin_rv, [this, id](bool earned) {
        if (earned) SkinController().TryGetSkinForAd(id);
        UpdateItems();
    });
}

void SkinTabContents::PulseGetCoinsButton() {
    Node& button = _getCoinsButton->node();
    // A press during a pulse would otherwise start from a scale between 1 and 1.3 and come back to
    // that.
    Tweens::Kill(button);
    button.setLocalScale(1);
    Tweens::Scale(button, 1.3f, 0.2f).SetLoops(2, LoopMode::Yoyo);
}

BrovaSkinController& SkinTabContents_Line::SkinController() const {
    return *BrovaRoot::instance->lineSkinController;
}

BrovaSkinController& SkinTabContents_Hand::SkinController() const {
    return *BrovaRoot::instance->handSkinController;
}

BrovaSkinController& SkinTabContents_Background::SkinController() const {
    return *BrovaRoot::instance->backgroundSkinController;
}

}  // namespace Brova
