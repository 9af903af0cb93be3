#pragma once

#include "engine/ui/Button.h"
#include "game/windows/Zid3UWindow.h"
#include "sewing/buttons/UISpark.h"

namespace Brova::UI {

/// The frame around the three-level chooser.
class BrovaClientLevelSystemWindow : public Zid3UWindow {
public:
    Ref<Button> _skinsButton;  ///< Optional.
    Ref<Node> _skinsAvailableParent;
    Ref<UISpark> _spark;

    bool SkinsButtonPressed = false;

    void Show() override;

protected:
    void OnCreate() override;
};

}  // namespace Brova::UI
