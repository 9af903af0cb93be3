#pragma once

#include "engine/ui/Label.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "game/windows/BrovaWindows.h"
#include "support/game/GameDriver.h"

namespace Testing {

/// Starts the level and gives it this result at once; no stars lose it.
inline void EndLevelWith(GameDriver& game, int stars) {
    game.TapToPlay();
    Brova::GameManager::instance->starsCount = stars;
    Brova::GameManager::instance->DoLoseOrWin();
    game.Step();
}

inline Brova::BrovaWindows& Router() {
    return *Brova::BrovaWindows::instance;
}

}  // namespace Testing
