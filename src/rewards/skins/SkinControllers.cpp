/*
 * Gives each of the three skin controllers its own list from the scene's catalogue and its own
 * segment of the analytics name. The vector is built anew on each call, so a caller that needs it
 * repeatedly does better to keep the result.
 */
#include "rewards/skins/SkinControllers.h"

namespace Brova {
namespace {

/// Empty when the scene has no catalogue.
template <class List>
std::vector<SkinConfig> Listed(List BrovaSkinViewConfigs::*kind) {
    if (!BrovaSkinViewConfigs::instance) return {};
    // The pointer to member picks the list, so one template serves all three kinds even if their
    // containers differ in type.
    const List& configs = (*BrovaSkinViewConfigs::instance).*kind;
    return {configs.begin(), configs.end()};
}

}  // namespace

std::vector<SkinConfig> LineSkinController::viewConfigs() const {
    return Listed(&BrovaSkinViewConfigs::lineSkins);
}

std::string LineSkinController::NameInAnalytics() const {
    return BrovaSkinController::NameInAnalytics() + "LINE:";
}

std::vector<SkinConfig> HandSkinController::viewConfigs() const {
    return Listed(&BrovaSkinViewConfigs::handSkins);
}

std::string HandSkinController::NameInAnalytics() const {
    return BrovaSkinController::NameInAnalytics() + "HAND:";
}

std::vector<SkinConfig> BackgroundSkinController::viewConfigs() const {
    return Listed(&BrovaSkinViewConfigs::bgItems);
}

std::string BackgroundSkinController::NameInAnalytics() const {
    return BrovaSkinController::NameInAnalytics() + "BG:";
}

}  // namespace Brova
