/*
 * Switches all listed lights together, and does nothing when they already have the wanted state.
 */
#include "sewing/thread/PointLights.h"

#include "engine/render/PointLight.h"

namespace Sewing {

void PointLights::Switch(bool on) {
    if (lightsEnabled == on) return;
    for (const auto& light : pointLights) light->node().SetActive(on);
    lightsEnabled = on;
}

}  // namespace Sewing
