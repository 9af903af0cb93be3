/*
 * Turns a node's position and rotation into a view, converts points between screen and world, and
 * paints the view into a rectangle of another picture. Eye and HalfViewAt are the base of the
 * conversions and of the orthographic projection, so both kinds of camera share one path. Enabled
 * cameras stand in the current RenderScene's list, which main searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/CameraPass.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

Camera* Camera::main() {
    Camera* newest = nullptr;
    // Enabling appends to the list, so the last match is the newest.
    for (const Ref<Camera>& camera : RenderScene::current().cameras) {
        if (camera->isMain && !camera->target) newest = camera.get();
    }
    return newest;
}

bool Camera::Sees(const Node& other) const {
    // Only the low five bits of the layer count: layer 33 tests bit 1.
    return (layerMask >> (other.layer & 31) & 1) != 0;
}

// Measured along the view direction, not as a straight line to the eye; negative for points behind
// it.
float Camera::DistanceTo(Vec3 point) const {
    return glm::dot(point - Eye(), node().forward());
}

Vec2 Camera::pixelSize() const {
    // At least one pixel each way, so that the aspect never divides by zero.
    return glm::max(target ? Vec2(target->width(), target->height()) : Screen::size(), 1.0f);
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

Mat4 Camera::viewProjection() const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(node().rotation())), -Eye());
    if (!orthographic) {
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip) * view;
    }
    // An orthographic view is equally large at every distance, so 0 serves as well as another.
    const Vec2 half = HalfViewAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

Vec3 Camera::Eye() const {
    return node().position() + node().rotation() * Vec3(viewShift, 0);
}

Vec2 Camera::HalfViewAt(float distance) const {
    const float half =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
    return {half * aspect(), half};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Pixels become -1..1 across the view: x = 600 of 800 gives 0.5, half way from the middle to
    // the right edge. In a perspective view a z of 0 puts every point at the eye.
    const Vec2 across = (Vec2(point) / pixelSize() * 2.0f - 1.0f) * HalfViewAt(point.z);
    return Eye() + node().rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(node().rotation()) * (point - Eye());
    const Vec2 half = HalfViewAt(local.z);
    // At the eye a perspective view has no height; the point then goes to the middle of the screen
    // instead of dividing by zero.
    const Vec2 across = half.y == 0 ? Vec2(0) : Vec2(local) / half;
    return {(across + 1.0f) / 2.0f * pixelSize(), local.z};
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(Vec3(point, nearClip));
    if (orthographic) return {origin, node().forward()};
    // The second point is taken at distance 1, since at distance 0 it would be the eye itself and
    // give no direction.
    return {origin, Normalized(ScreenToWorld(Vec3(point, 1)) - Eye())};
}

void Camera::DrawInto(Batcher& batcher, const Rect& area, const Color& tint) const {
    if (!orthographic || orthographicSize <= 0) return;
    // A list of its own, as this may run from a renderer's Draw while a pass is still walking
    // through its list.
    std::vector<SeenRenderer> seen;
    CollectSeen(*this, RenderStage::World, seen);

    // The depths are kept, scaled as the rest, so that the lights and the fog fall as they do in
    // the camera's own picture.
    const float scale = area.size().y / (2 * orthographicSize);
    // Read from the last step to the first: a world point is moved relative to the eye, turned
    // into the camera's axes, scaled and put at the rectangle's centre. With a size of 15, a
    // rectangle 300 high gives a scale of 10.
    Mat4 fromWorld = glm::translate(Mat4(1), Vec3(area.center(), 0));
    fromWorld = glm::scale(fromWorld, Vec3(scale));
    fromWorld = glm::translate(fromWorld * glm::mat4_cast(glm::inverse(node().rotation())), -Eye());

    const Atmosphere before = batcher.atmosphere();
    // The clip comes before the view, because the rectangle is in the caller's coordinates.
    batcher.PushClip(area);
    {
        const Batcher::View view(batcher, fromWorld, tint);
        // Place converts with the current transform and view, so it has to wait until the view has
        // begun.
        batcher.SetAtmosphere(batcher.Place(AtmosphereFor(*this)));
        for (const SeenRenderer& item : seen) {
            const float distance = DistanceTo(item.renderer->sortingPoint());
            if (distance < nearClip || distance > farClip) continue;
            Guarded([&] { item.renderer->Draw(batcher); });
        }
        batcher.SetAtmosphere(before);
    }
    batcher.PopClip();
}

void Camera::Render() {
    FrameRenderer* renderer = FrameRenderer::current();
    if (!renderer) throw std::runtime_error("Rendering a camera needs a graphics context");
    renderer->Render(*this);
}

void Camera::OnEnable() {
    RenderScene::current().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::current().cameras, this);
}

}  // namespace Engine
