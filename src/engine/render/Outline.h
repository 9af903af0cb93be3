#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;

/// While enabled, one glowing rim around the joint silhouette of its targets, over the scene.
class OutlineEffect : public Component {
public:
    std::vector<Ref<Renderer>> targets;
    Color color{1, 1, 0, 1};
    float width = 12;  // In 1920ths of the picture's height.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Only a camera with one of these, enabled, on its node shows outlines.
class OutlineLayer : public Component {};

}  // namespace Engine
