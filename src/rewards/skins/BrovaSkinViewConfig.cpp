/*
 * Answers two questions about a config: whether it starts locked, read from the feature switches
 * at each call, and which controller on the root runs its kind. The root must exist before
 * Controller is called.
 */
#include "rewards/skins/BrovaSkinViewConfig.h"

#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "rewards/skins/SkinControllers.h"

namespace Brova {

bool BrovaSkinViewConfig::GetStartLocked() const {
    switch (lockType) {
        case SkinLockType::Roulette: return GameConfig::instance->showRoulette;
        case SkinLockType::Progress: return GameConfig::instance->useGiftSkinProgress;
        case SkinLockType::Quest: return GameConfig::instance->useQuests;
        // None and Other do not start locked, whatever the switches say.
        default: return false;
    }
}

Ref<BrovaSkinController> BrovaLineSkinViewConfig::Controller() const {
    return BrovaRoot::instance->lineSkinController;
}

Ref<BrovaSkinController> BrovaHandSkinViewConfig::Controller() const {
    return BrovaRoot::instance->handSkinController;
}

Ref<BrovaSkinController> BrovaBackgroundSkinViewConfig::Controller() const {
    return BrovaRoot::instance->backgroundSkinController;
}

}  // namespace Brova
