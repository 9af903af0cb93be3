#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Batcher;
class RenderTarget;

enum class CameraClear { Color, Sky, Nothing };

/// Draws the renderers that it sees, looking along its node's +z.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 15;  // Half the visible height, in world units.
    float fieldOfView = 60;       // Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;             // Cameras of higher depth draw later.
    uint32_t layerMask = ~0u;  // A bit for each node layer that it sees.
    CameraClear clear = CameraClear::Color;
    Color backgroundColor{0, 0, 0, 1};
    std::shared_ptr<RenderTarget> target;  // Null for the screen.
    bool isMain = true;                    // Whether `main()` may choose it.
    /// Slides the view along the camera's right and up, in world units, and leaves the node where
    /// it is, so that a framing survives whatever moves the node.
    Vec2 viewShift{0, 0};

    Event<> beforeRender;
    Event<> afterRender;

    /// The newest enabled camera that draws to the screen and has `isMain`; null when there is
    /// none.
    static Camera* main();

    bool Sees(const Node& other) const;
    /// How far in front of the camera a point lies.
    float DistanceTo(Vec3 point) const;

    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 viewProjection() const;

    /// In both directions a screen point's z is its distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    Vec3 WorldToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    /// Paints what an orthographic camera sees into a rectangle under the batcher's current
    /// transform, as its own pass would, in its lights and fog, but without background or effects:
    /// the middle of the view goes to the middle of the rectangle, the view's height fills the
    /// rectangle's height, and what falls outside the rectangle is cut off. A renderer is left out
    /// when its sorting point lies outside the clip range. So a picture of the camera can be shown
    /// without a render target, also while the camera is disabled.
    void DrawInto(Batcher& batcher, const Rect& area, const Color& tint = Color::white) const;

    /// Draws into `target` at once, also when disabled. Throws without a target or graphics
    /// context.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where the view is seen from: the node's position, slid by `viewShift`.
    Vec3 Eye() const;
    /// Half of the view's width and height at a distance.
    Vec2 HalfViewAt(float distance) const;
};

}  // namespace Engine
