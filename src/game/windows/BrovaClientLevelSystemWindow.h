#pragma once

#include "engine/ui/Button.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova::UI {

/// The frame around the three-level chooser.
class BrovaClientLevelSystemWindow : public Zid3UWindow {
public:
    Ref<Button> _skinsButton;  ///< Optional.

    bool SkinsButtonPressed = false;

    void Show() override;

protected:
    void OnCreate() override;
};

}  // namespace Brova::UI
