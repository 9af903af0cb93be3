/*
 * Finds a placement's name in a table generated from the same macro as the enum, so the two stay
 * in step.
 */
#include "services/ads/AdPlacement.h"

#include <array>

namespace Brova {

std::string PlacementName(AdPlacement placement) {
#define BROVA_NAME(name) #name,
    static constexpr std::array names{BROVA_AD_PLACEMENTS(BROVA_NAME)};
#undef BROVA_NAME
    return names.at(std::size_t(placement));
}

}  // namespace Brova
