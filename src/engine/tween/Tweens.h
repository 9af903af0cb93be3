#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Node;

/// Makes tweens. Each has a target, which is also its owner: the functions given here may use it,
/// and are never called once it is gone. Durations are in scaled seconds.
namespace Tweens {

/// The general form: `begin` runs once, when the tween starts; `apply` takes the eased progress.
Tween Custom(Object& target, float seconds, Action begin, std::function<void(float)> apply);

/// Calls `set` with values from `from` to `to`.
template <class T, class Set>
Tween Between(Object& target, T from, T to, float seconds, Set set) {
    return Custom(target, seconds, {},
                  [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// As `Between`, from what `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween To(Object& target, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return Custom(
        target, seconds, [=] { *from = get(); },
        [=](float t) { set(t == 1 ? to : LerpUnclamped(*from, to, t)); });
}

/// Tweens a public field of the target: `Tweens::Field(sprite, &SpriteRenderer::color, red, 1)`.
template <class Target, class T, class Owner>
Tween Field(Target& target, T Owner::*field, std::type_identity_t<T> to, float seconds) {
    T* value = &(target.*field);
    return To(
        target, [value] { return *value; }, [value](const T& v) { *value = v; }, to, seconds);
}

/// Tweens the alpha of anything with a public `color`.
template <class Target>
requires requires(Target target) {
    target.color.a;
}
Tween Fade(Target& target, float alpha, float seconds) {
    float* value = &target.color.a;
    return To(
        target, [value] { return *value; }, [value](float v) { *value = v; }, alpha, seconds);
}

/// A delayed call.
Tween Delay(Object& owner, float seconds, Action action);

Tween Move(Node& node, Vec3 position, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
/// By the shortest way.
Tween Rotate(Node& node, Quat rotation, float seconds);
Tween LocalRotate(Node& node, Quat rotation, float seconds);
/// By any amount, also of more than a turn.
Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds);

/// These concern the target's own tweens: a node and its components are separate targets.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);

}  // namespace Tweens
}  // namespace Engine
