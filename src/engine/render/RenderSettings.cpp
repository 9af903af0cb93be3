/*
 * Gives all callers the same settings, held by `Service`.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/PerRun.h"

namespace Engine {

RenderSettings& RenderSettings::current() {
    return Service<RenderSettings>();
}

}  // namespace Engine
