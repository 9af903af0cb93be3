#pragma once

#include <vector>

#include "rewards/shop/StoreTab.h"

namespace Brova {

class BrovaSkinController;
class BrovaSkinItemView;

/// A cell for each skin of one kind, kept in step with the kind's controller and with the coins.
class SkinTabContents : public TabContents {
public:
    Ref<BrovaSkinItemView> _itemPrefab;
    Ref<Button> _getCoinsButton;  ///< Pulses when a skin is too expensive.
    /// In the catalogue's order.
    std::vector<Ref<BrovaSkinItemView>> items;

    virtual BrovaSkinController& SkinController() const = 0;

    void LoadItems() override;
    void ActivateItem(std::int64_t id) override;
    void SelectItem(std::int64_t id) override;
    void UpdateItems() override;
    /// Wears the skin, buys it or offers its video, whichever applies.
    void OnItemButtonPressed(std::int64_t id) override;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Task<> PollCoins();
    void OfferVideo(std::int64_t id);
    void PulseGetCoinsButton();

    double _lastMoney = -1;
};

class SkinTabContents_Line : public SkinTabContents {
public:
    BrovaSkinController& SkinController() const override;
};

class SkinTabContents_Hand : public SkinTabContents {
public:
    BrovaSkinController& SkinController() const override;
};

class SkinTabContents_Background : public SkinTabContents {
public:
    BrovaSkinController& SkinController() const override;
};

}  // namespace Brova
