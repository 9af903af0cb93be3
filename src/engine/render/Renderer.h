#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Batcher;

enum class RenderStage {
    World,   // Drawn by the cameras.
    OverUi,  // Seen through the main camera, but drawn after the overlays.
    Manual,  // Drawn by whoever calls `Draw`, such as a canvas above it.
};

/// Something that cameras draw. There is no depth buffer: renderers are painted by rising
/// `sortingOrder`, then from far to near by `sortingPoint`, then in the order of their creation.
///
/// An override of a life cycle step must call this class's.
class Renderer : public Component {
public:
    Material material;
    int sortingOrder = 0;
    RenderStage stage = RenderStage::World;

    /// Draws in world coordinates. Sets the batcher's transform itself.
    virtual void Draw(Batcher& batcher) = 0;

    /// The node's position, unless the shape lies elsewhere.
    virtual Vec3 sortingPoint() const;
    /// A box in the world around the shape; only the node's position when there is no shape.
    virtual Bounds bounds() const;

    uint64_t creationIndex() const { return creationIndex_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Bounds BoundsAround(std::span<const Vec3> points, const Mat4& toWorld) const;
    Bounds BoundsAround(const Rect& localRect) const;

private:
    uint64_t creationIndex_ = 0;
};

}  // namespace Engine
