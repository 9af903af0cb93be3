/*
 * Small helpers that test screen orientation and point containment, halt physics bodies, force an
 * animator's pose and collect clips or files. None of them keeps state between calls. The
 * horizontal tests negate the vertical ones, so exactly one of each pair holds, and both
 * containment tests compare a squared distance with a squared tolerance, which avoids a square
 * root.
 */
#include "toolkit/scene/EngineUtils.h"

#include "engine/animation/Animator.h"
#include "engine/host/Files.h"
#include "engine/physics/Body.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools::Utils {

bool IsVertical(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait ||
           orientation == ScreenOrientation::PortraitUpsideDown;
}

bool IsHorizontal(ScreenOrientation orientation) {
    // Every value other than the two portrait ones counts as horizontal, so a value added to the
    // enum lands here unless IsVertical learns about it.
    return !IsVertical(orientation);
}

bool IsVertical() {
    return Screen::width() < Screen::height();
}

bool IsHorizontal() {
    return !IsVertical();
}

bool IsInsideScreen(Vec3 pos, const Camera* cam) {
    if (!cam) cam = Camera::main();
    if (!cam) ThrowMissingObject(typeid(Camera), {});
    const Vec3 pixel = cam->WorldToScreen(pos);
    // The limits are the camera's own pixel size, not the width and height of Screen.
    const Vec2 size = cam->pixelSize();
    return InRange(pixel.x, 0, size.x) && InRange(pixel.y, 0, size.y);
}

void Stop(Body& body) {
    body.velocity = {0, 0};
    body.angularVelocity = 0;
}

void Stop(Body3D& body) {
    body.velocity = Vec3(0);
    body.angularVelocity = Vec3(0);
}

bool Contains(const Collider& collider, Vec2 pt, float eps) {
    return SqrLength(collider.ClosestPoint(pt) - pt) < Sqr(eps);
}

bool Contains(const Collider3D& collider, Vec3 pt, float eps) {
    const Node& node = collider.node();
    // Clamping in local space leaves a point within the box unchanged and moves one outside to the
    // nearest spot on its surface. The distance is then taken in world space, so a scaled node
    // does not stretch eps. For a box from -1 to 1 on an unscaled node at the origin, (1.5, 0, 0)
    // clamps to (1, 0, 0), and 0.25 is far above the default limit.
    const Vec3 closest = glm::clamp(node.ToLocal(pt), collider.box.min(), collider.box.max());
    return SqrLength(node.ToWorld(closest) - pt) < Sqr(eps);
}

void UpdateShownAnimation(std::string_view animation, float progress, Animator& animator) {
    if (!animator.node().activeInScene()) return;
    animator.Play(animation, progress);
    // Advancing by zero applies the pose that Play has just selected without moving time on;
    // otherwise it would wait for the animator's next update.
    animator.Advance(0);
}

std::map<std::string, std::shared_ptr<AnimationClip>> GetClipsDict(const Animator& animator) {
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : animator.states) {
        if (!state.clip) continue;
        // When the name is taken, emplace keeps the earlier entry and returns it. The comparison
        // therefore accepts one clip used by several states and rejects two different clips under
        // one name.
        if (clips.emplace(state.clip->name, state.clip).first->second != state.clip) {
            throw std::invalid_argument("Two clips are named " + state.clip->name);
        }
    }
    return clips;
}

std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& folder,
                                            const std::string& extension) {
    // "json" gives the pattern "*.json", while ".json" would give "*..json".
    return Files::List(folder, "*." + extension);
}

}  // namespace VelmarTools::Utils
