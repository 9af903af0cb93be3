#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "toolkit/UI/windows/Window.h"

namespace Brova {

/// Opens over whatever is shown, which is still there when it closes.
class BrovaSettingsWindow : public Window {
public:
    BrovaSettingsWindow() { closeOthers = false; }

    void OnClosePressed() override;
};

/// Leads to the publisher's privacy screen.
class BrovaGDPRView : public Component {
public:
    Ref<Button> privacyPolicy;

protected:
    void OnCreate() override;
};

}  // namespace Brova
