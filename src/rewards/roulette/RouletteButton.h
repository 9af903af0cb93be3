#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace Brova {

/// The badge on the menu's wheel entry: a countdown, or word that the spin is free.
class RouletteButton : public Component {
public:
    Ref<Label> _timerText;
    Ref<Label> _freeText;
    Ref<Component> _rotationScript;  ///< Enabled while the free spin is due.

protected:
    void OnEnable() override { StartRoutine(KeepUpToDate()); }

private:
    Task<> KeepUpToDate();
    void UpdateView();
};

}  // namespace Brova
