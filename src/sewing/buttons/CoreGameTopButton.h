#pragma once

#include <span>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "sewing/buttons/UISpark.h"
#include "toolkit/UI/tweens/FadeText.h"

namespace Sewing {

/// The base of the buttons that lie over a level.
class CoreGameTopButton : public Component {
public:
    Ref<Button> _button;
    /// The two looks; either may be empty.
    Ref<Node> _availableParent;
    Ref<Node> _unavailableParent;

    /// Bumps the node. An override calls it first.
    virtual void Click();
    virtual void ExecuteAction() {}
    /// Chooses between the two looks.
    virtual void Show(bool available);
    virtual void Hide() { Show(false); }

protected:
    void OnCreate() override;

    static bool levelHasEnded();
    static int coins();
    static void Pay(int price);
    /// What follows a price: "/" and the player's coins.
    static std::string coinsLeftText();
    static void DimIcons(std::span<const Ref<Graphic>> icons, bool interactable);
    /// Floats "-amount" from where the template stands; it outlasts the level screen.
    static void FloatCost(FadeText& text, int amount);
};

}  // namespace Sewing
