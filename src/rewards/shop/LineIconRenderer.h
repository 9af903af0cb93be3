#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class LineRenderer;
class RenderTarget;
}  // namespace Engine

namespace Brova {

/// A preview rig: a piece of thread on this node, and a camera that draws it into a texture.
///
/// A rig whose picture changes every frame has no texture: its cell draws it in place, as a pass
/// into a texture each frame would cost more than the rest of the shop.
class LineIconRenderer : public Component {
public:
    std::shared_ptr<RenderTarget> texture;  ///< Null for a rig that moves.
    Ref<Camera> camera;
    Ref<LineRenderer> lineRenderer;
    float length = 0;

    /// Measures the thread and makes the texture, once.
    void Prepare();
    virtual bool moves() const { return false; }

protected:
    virtual void CalcLength();
    virtual void UpdateMaterial() {}

    void OnCreate() override { Prepare(); }
    void OnLateFrame() override { UpdateMaterial(); }
};

class LineIconRainbowRenderer : public LineIconRenderer {
public:
    float speed = 0;  ///< Texture repeats a second.
    float rainbowTextureTiling = 1;
    float offset = 0;
    float textureOffsetLength = 0;

    bool moves() const override { return true; }

protected:
    void UpdateMaterial() override;
};

class LineIconLaserRayRenderer : public LineIconRenderer {
public:
    float speed = 0;
    float speed2 = 0;
    float rainbowTextureTiling = 1;
    float rainbowTextureTilingY = 1;
    float rainbowTextureOffsetY = 1;
    float offset = 0;
    float offset2 = 0;
    float textureOffsetLength = 0;

    bool moves() const override { return true; }

protected:
    void UpdateMaterial() override;
};

}  // namespace Brova
