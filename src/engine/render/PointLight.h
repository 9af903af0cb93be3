#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Brightens lit materials around its node. The oldest `maxActive` enabled lights shine.
class PointLight : public Component {
public:
    static constexpr int maxActive = 4;

    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    /// A wish for renderers that have shadows; the flat one has none, and does not read it.
    bool castsShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
