#pragma once

#include "game/Prelude.h"
#include "toolkit/ECSGame/time/GameTimeController.h"

namespace Brova {

/// Time away from the game is measured, and earns nothing.
class BrovaGameTime : public GameTimeController {
public:
    void ApplyOfflineTime(float /*seconds*/, OfflineType /*type*/) override {}
};

}  // namespace Brova
