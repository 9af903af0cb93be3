/*
 * Builds the shop's tabs in layers: a base that shows cells for whatever list its controller
 * supplies, a template that finds this controller by the family's marker, and the concrete tabs
 * with their texts. The shop window takes its header and hint from the active tab, and tells its
 * tabs through `SetActiveTab` whether they are active, which also redraws them.
 */
#pragma once

#include <string>
#include <vector>

#include "toolkit/ECSGame/skins/SkinItemView.h"

namespace Engine {
class Label;
}

namespace VelmarTools::ECSGame {

/// One tab of the skin shop: a cell for each skin of a family.
class SkinsTabView : public Component {
public:
    Ref<Node> slotsParent;
    // Must be a cell of the tab's own family, because a cell looks its entry up in its own
    // controller's list.
    Ref<SkinItemView> slotPrefab;

    virtual std::string TabName() const = 0;
    virtual std::string TabHint() const = 0;
    const std::vector<Ref<SkinItemView>>& shownItems() const { return shownItems_; }
    bool isActiveTab() const { return isActiveTab_; }

    void SetActiveTab(bool isActiveTab);
    virtual void UpdateView();

protected:
    virtual Ref<SkinsController> controller() const = 0;
    virtual SkinViewConfigs viewConfigs() const { return controller()->viewConfigs(); }

private:
    std::vector<Ref<SkinItemView>> shownItems_;
    // While false, the money tab keeps its unlock button hidden.
    bool isActiveTab_ = false;
};

/// The tab of the family with the marker `T`.
template <class T>
class SkinsTabViewOf : public SkinsTabView {
protected:
    Ref<SkinsController> controller() const override {
        return GameRoot::Get<SkinsControllerOf<T>>();
    }
};

class MoneySkinTabView : public SkinsTabViewOf<MoneySkin> {
public:
    Ref<Button> unlockButton;  ///< Optional.
    // May be null too; the price is then not shown.
    Ref<Label> unlockPriceText;

    std::string TabName() const override { return "Skins"; }
    std::string TabHint() const override { return "Unlock random skin."; }
    bool enoughMoney() const;

    void UpdateView() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnUnlockRandomSkinPressed();
};

class ProgressSkinTabView : public SkinsTabViewOf<ProgressSkin> {
public:
    std::string TabName() const override { return "Backgrounds"; }
    std::string TabHint() const override { return "Unlock backgrounds by passing levels."; }
};

}  // namespace VelmarTools::ECSGame
