#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace Engine {

class Batcher;
class Camera;
class OutlineEffect;
class PointLight;
class Renderer;

/// What takes part in the picture, each list in the order in which its members were enabled.
struct RenderScene {
    struct Overlay {
        Ref<Object> owner;
        int order = 0;
        std::function<void(Batcher&)> draw;
    };

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<PointLight>> lights;
    std::vector<Ref<OutlineEffect>> outlines;
    std::list<Overlay> overlays;  // By order. A list, so that one may be added while they draw.
    uint64_t renderersCreated = 0;

    static RenderScene& current() { return Service<RenderScene>(); }
};

}  // namespace Engine
