#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class PointLight;
}

namespace Brova {

/// Spares a low-end device the shadows of the light on its node.
class ShadowsDisabler : public Component {
protected:
    void OnCreate() override;

private:
    Ref<PointLight> _light;
};

/// Puts the canvas of its node back into its place in the tree's drawing order.
class DDFIX : public Component {
protected:
    void OnEnable() override;
};

class TransformRotator : public Component {
public:
    Ref<Node> target;
    Vec3 rotation{0};  ///< Degrees a second.

protected:
    void OnFrame() override;
};

/// A star that flies into its slot.
class CollectorStar : public Component {
public:
    Ref<Node> activeStar;

    /// A perfect star starts larger and takes longer.
    void Move(Vec3 sourcePosition, bool perfect);
    void Hide();
};

}  // namespace Brova
