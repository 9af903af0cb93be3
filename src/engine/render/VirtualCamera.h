#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A viewpoint for a `CameraBrain`: its node's pose, kept at `followOffset` from a target.
class VirtualCamera : public Component {
public:
    Ref<Node> follow;
    Vec3 followOffset{0, 0, -10};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its node, a real camera's, to the running virtual camera that was enabled last.
class CameraBrain : public Component {
protected:
    void OnLateFrame() override;
};

}  // namespace Engine
