#pragma once

#include "sewing/buttons/CoreGameTopButton.h"

namespace Sewing {

/// Restarts the level with its hint, for a counted hint, for coins or for a video.
class BrovaTipButton : public CoreGameTopButton {
public:
    static inline Ref<BrovaTipButton> instance;

    Ref<Label> _countText;  ///< Shown and hidden with its parent, as is the price.
    Ref<UISpark> _spark;
    Ref<FadeText> _countFadeText;
    Ref<FadeText> _priceFadeText;
    Ref<Label> _priceText;
    Ref<Node> _adIcon;
    Ref<Button> _adButton;
    Ref<Label> _coinsLeftText;
    std::vector<Ref<Graphic>> _icons;

    static int Price();
    static bool PayedHint() { return Price() > 0; }
    static bool EnoughMoney() { return coins() >= Price(); }

    void Click() override;
    void ExecuteAction() override;
    void OnAdButtonClick();
    bool TryBuy();

    void UpdateView();
    /// Only dims the icons: a hint that was used on this level can be had again.
    void SetInteractable(bool interactable) { DimIcons(_icons, interactable); }
    void Spark() { _spark->Play(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Sewing
