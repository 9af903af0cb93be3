#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct Bloom {
    float intensity = 0.35f;
    float threshold = 0.9f;  // The brightness, 0 to 1, above which colours glow.
    float radius = 40;       // In 1920ths of the picture's height.
};

/// The effects of the camera on the same node.
class PostProcessVolume : public Component {
public:
    Bloom bloom;
};

/// The camera on the same node applies its volume's effects while both are enabled.
class PostProcessLayer : public Component {};

}  // namespace Engine
