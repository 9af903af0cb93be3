/*
 * Builds tweens out of two functions: `begin` stores the start value, and `apply` sets a blend of
 * it and the goal. The factories all end in Custom, which registers the state with the player and
 * returns a weak handle. The start value is read when the tween starts and not when it is made, so
 * a tween with a delay sets out from wherever the node is by then.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

Tween VectorTo(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to,
               float seconds) {
    return To(
        node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 v) { (node.*set)(v); }, to,
        seconds);
}

Tween RotationTo(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to,
                 float seconds) {
    // Shared, because `begin` writes it and `apply` reads it, from separate closures that outlive
    // this call.
    const auto from = std::make_shared<Quat>();
    return Custom(
        node, seconds, [=, &node] { *from = (node.*get)(); },
        [=, &node](float t) { (node.*set)(glm::slerp(*from, to, t)); });
}

// Collects the handles first, so that callbacks run by Complete may add tweens without upsetting
// the caller's loop. Nested tweens are left out, as their sequence moves them.
std::vector<Tween> TweensOf(const Object& target) {
    std::vector<Tween> matches;
    for (const auto& tween : Service<TweenPlayer>().tweens) {
        if (!tween->nested && tween->target == &target) matches.emplace_back(tween);
    }
    return matches;
}

}  // namespace

Tween Custom(Object& target, float seconds, Action begin, std::function<void(float)> apply) {
    const auto state = Service<TweenPlayer>().Add(target, seconds);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(state);
}

// The wait is the duration of a tween that shows nothing; at zero or less it ends with the
// player's next Advance.
Tween Delay(Object& owner, float seconds, Action action) {
    return Custom(owner, seconds, {}, {}).OnComplete(owner, std::move(action));
}

Tween Move(Node& node, Vec3 position, float seconds) {
    return VectorTo(node, &Node::position, &Node::setPosition, position, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
    return VectorTo(node, &Node::localPosition, &Node::setLocalPosition, position, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
    return VectorTo(node, &Node::localScale, &Node::setLocalScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec3(scale), seconds);
}

Tween Rotate(Node& node, Quat rotation, float seconds) {
    return RotationTo(node, &Node::rotation, &Node::setRotation, rotation, seconds);
}

Tween LocalRotate(Node& node, Quat rotation, float seconds) {
    return RotationTo(node, &Node::localRotation, &Node::setLocalRotation, rotation, seconds);
}

Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds) {
    const auto from = std::make_shared<Quat>();
    // The angles are scaled before they become a rotation, so 720 degrees make two turns: at a
    // progress of 0.25 the node has turned by 180. A slerp would find both ends alike and not
    // move.
    return Custom(
        node, seconds, [from, &node] { *from = node.localRotation(); },
        [=, &node](float t) { node.setLocalRotation(*from * FromEuler(degrees * t)); });
}

void Kill(const Object& target) {
    for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Complete(const Object& target) {
    for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(const Object& target) {
    // Killed tweens stay in the player's list until its next Advance, so being listed is not
    // enough.
    return std::ranges::any_of(TweensOf(target), &Tween::isActive);
}

}  // namespace Engine::Tweens
