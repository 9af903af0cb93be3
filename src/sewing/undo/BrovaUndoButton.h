#pragma once

#include "sewing/buttons/CoreGameTopButton.h"

namespace Sewing {

class UndoManager;

class BrovaUndoButton : public CoreGameTopButton {
public:
    static inline Ref<BrovaUndoButton> instance;

    Ref<Button> _adButton;  ///< An undo for a video.
    std::vector<Ref<Graphic>> _icons;
    /// These two are shown and hidden with their parents.
    Ref<Label> _countText;
    Ref<Label> _priceText;
    Ref<Node> _adIcon;
    Ref<UISpark> _spark;
    Ref<Label> _coinsLeftText;
    Ref<FadeText> _priceFadeText;
    /// After a press that had something to undo, whether or not it could be paid for.
    Event<> ButtonClicked;

    void Click() override;
    /// The undo that an ad has paid for.
    void ExecuteAction() override;
    void OnAdButtonClicked();

    void Spark();
    void UpdateView();
    void SetInteractable(bool interactable);
    void ShowPrice(bool show);
    void ShowCount(bool show);
    void UpdateVisibleCount(int count);
    void UpdateVisiblePrice(int price);
    void ShowAdIcon(bool show) { _adIcon->SetActive(show); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void UndoFromAllowance(UndoManager& policy);
};

/// On the undo button's node: warns that the next undo brings an interstitial.
class UndoAdIconBehaviour : public Component {
public:
    Ref<Node> _icon;

    void UpdateView();

protected:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(KeepUpToDate()); }

private:
    Task<> KeepUpToDate();
};

}  // namespace Sewing
