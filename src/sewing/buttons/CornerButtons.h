#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

// The two buttons that take turns in the screen's corner.

namespace Sewing {

/// Leads back to the chooser.
class BrovaHomeButton : public BehaviourHasInstance<BrovaHomeButton> {
public:
    Ref<Button> _button;

    void SubscribeButtonPressed(Object& owner, Action action) {
        _button->onClick.Subscribe(owner, std::move(action));
    }
};

/// Only shown and hidden from code; the scene binds its click to the settings window.
class BrovaSettingsButton : public BehaviourHasInstance<BrovaSettingsButton> {};

}  // namespace Sewing
