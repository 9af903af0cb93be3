/*
 * Fills a shop tab with cells and runs the money tab's random purchase. The base `UpdateView`
 * refreshes the cells, and the money tab extends it with the button and the price. Whether the
 * button is visible changes on an update, but whether it can be pressed is tested every frame, as
 * money can change in between.
 */
#include "toolkit/ECSGame/skins/SkinsTabView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/ECSGame/skins/MoneySkinController.h"
#include "toolkit/UI/ViewLists.h"
#include "toolkit/numbers/NumberTexts.h"

namespace VelmarTools::ECSGame {
namespace {

MoneySkinController& MoneySkins() {
    return *GameRoot::Get<MoneySkinController>();
}

}  // namespace

void SkinsTabView::SetActiveTab(bool isActiveTab) {
    isActiveTab_ = isActiveTab;
    UpdateView();
}

void SkinsTabView::UpdateView() {
    const auto show = [](const SkinViewConfig* config, SkinItemView& cell) { cell.Show(*config); };
    Utils::UpdatePrefabsList(shownItems_, viewConfigs(), *slotPrefab, slotsParent.get(), show,
                             true);
}

bool MoneySkinTabView::enoughMoney() const {
    return MoneySkins().enoughMoney();
}

void MoneySkinTabView::OnCreate() {
    if (!unlockButton) return;
    unlockButton->onClick.Subscribe(*this, &MoneySkinTabView::OnUnlockRandomSkinPressed);
}

void MoneySkinTabView::OnFrame() {
    if (unlockButton) unlockButton->interactable = MoneySkins().buySkinAvailable();
}

void MoneySkinTabView::UpdateView() {
    SkinsTabView::UpdateView();
    if (unlockButton) unlockButton->node().SetActive(isActiveTab() && MoneySkins().anySkinLocked());
    if (unlockPriceText) {
        // Also asked for when every skin is unlocked, so `GetSkinPrice` must accept the full
        // count.
        unlockPriceText->setText(Utils::ToStringWithSuffixes(MoneySkins().nextSkinPrice()));
    }
}

void MoneySkinTabView::OnUnlockRandomSkinPressed() {
    MoneySkins().BuyRandomSkin();
    // The purchase changes the locks, the active skin and the next price, and may leave nothing to
    // buy.
    UpdateView();
}

}  // namespace VelmarTools::ECSGame
