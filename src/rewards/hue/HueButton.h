#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

/// Opens the colour offer. It must be active when the scene is created, and hides its button.
class HueButton : public BehaviourHasInstance<HueButton> {
public:
    Ref<Button> _button;  ///< On a child node.
    Ref<Node> _adImage;

    /// The video comes at this button, and not at the window's.
    static bool RvButton();

    bool Shown() const { return _shown; }
    void setShown(bool shown);
    void OnButtonClicked();

protected:
    void OnCreate() override;

private:
    static bool CostsVideo();

    bool _shown = false;
};

}  // namespace Brova
