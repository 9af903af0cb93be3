#pragma once

#include "sewing/buttons/CoreGameTopButton.h"

namespace Brova {

/// Without a price every restart passes an interstitial. With one, a level's first restart is free
/// and the others cost coins.
class BrovaRestartButton : public CoreGameTopButton {
public:
    static inline Ref<BrovaRestartButton> instance;

    Ref<Label> _priceText;  ///< Its parent is the price badge.
    Ref<Button> _adButton;  ///< Opens the get-coins window.
    std::vector<Ref<Graphic>> _icons;
    Ref<UISpark> _spark;
    Ref<Label> _coinsLeftText;
    Ref<FadeText> _priceFadeText;
    Ref<RectTransform> _hint;  ///< Makes way for the price badge.
    int freeRestartsCount = 1;

    static int Price();
    static bool PayedRestart() { return Price() > 0; }
    static bool EnoughMoney() { return coins() >= Price(); }

    void Click() override;
    void ExecuteAction() override;

    void UpdateView();
    void ShowSpark(bool show);
    void SetInteractable(bool interactable);
    void ResetFreeRestarts() { freeRestartsCount = 1; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Vec2 _startHintpos{0};
};

}  // namespace Brova
