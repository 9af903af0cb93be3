#pragma once

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

namespace RateApp {

/// Opens the game's store page. While `ShareSettings` names none, it only logs that.
void Open();

}  // namespace RateApp

class RateAppButton : public Component {
public:
    Ref<Button> button;
    Event<> onPressed;

    virtual void OnRatePressed();

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools
