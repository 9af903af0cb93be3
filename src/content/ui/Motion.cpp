/*
 * Moves nodes in two ways. Entrances and breathing use a TimedLook, which works out the drawn look
 * from the time since the node was enabled and multiplies it into scale and tint, so several can
 * share a node. Turning, swaying and bobbing go through Loop, which gives the node an Animator
 * with one endless clip that writes to its transform.
 */
#include "content/ui/Motion.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Brova::Content {
namespace {

float Wave(float share) {
    return std::sin(2 * pi * share);
}

/// A look that is a function of the seconds since its node was enabled.
class TimedLook : public UiComponent {
public:
    using Change = std::function<void(UiLook&, float seconds)>;

    explicit TimedLook(Change change) : change_(std::move(change)) {}

    void ChangeLook(UiLook& look) const override { change_(look, Time::realTime() - enabledAt_); }

protected:
    void OnEnable() override { enabledAt_ = Time::realTime(); }

private:
    Change change_;
    float enabledAt_ = 0;
};

}  // namespace

void PopIn(Parent piece, float delay) {
    piece.node.Add<TimedLook>([delay](UiLook& look, float seconds) {
        const float progress = Clamp01((seconds - delay) / 0.34f);
        // OutBack runs past 1 before it settles, so the lerp must be unclamped for the piece to
        // overshoot its size.
        look.scale *= LerpUnclamped(0.6f, 1.f, Eased(Ease::OutBack, progress));
        // Opaque after a quarter of the time, 0.085 s, while the piece is still growing. Until the
        // delay is over progress is 0, which hides it.
        look.tint.a *= Clamp01(progress * 4);
    });
}

void FadeIn(Parent piece, float delay) {
    piece.node.Add<TimedLook>([delay](UiLook& look, float seconds) {
        look.tint.a *= Clamp01((seconds - delay) / 0.22f);
    });
}

void Breathe(Parent piece, float amount, float period) {
    piece.node.Add<TimedLook>([amount, period](UiLook& look, float seconds) {
        // The shift by a quarter period starts the wave at -1, so the piece begins at its own
        // size. Half a period later the wave is 1, and an amount of 0.04 gives a scale of 1.04.
        look.scale *= 1 + amount * (1 + Wave(seconds / period - 0.25f)) / 2;
    });
}

void Loop(Parent piece, float period, std::function<void(Node&, float share)> pose) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = period;
    clip->loop = true;
    clip->pose = [period, pose = std::move(pose)](Node& node, float seconds) {
        pose(node, seconds / period);
    };
    auto& animator = piece.node.Add<Animator>();
    animator.unscaledTime = true;
    animator.states.push_back({"Loop", std::move(clip)});
}

void Spin(Parent piece, float degreesPerSecond) {
    // The turn takes the sign of the speed, so that the period comes out positive: -300 gives -360
    // / -300 = 1.2 s. The speed must not be 0.
    const float turn = std::copysign(360.f, degreesPerSecond);
    Loop(piece, turn / degreesPerSecond,
         [turn](Node& node, float share) { node.setLocalRotation(FromAngleZ(turn * share)); });
}

void Sway(Parent piece, float degrees, float period) {
    Loop(piece, period, [degrees](Node& node, float share) {
        node.setLocalRotation(FromAngleZ(degrees * Wave(share)));
    });
}

void Bob(Parent piece, float height, float period) {
    // Read once, here, so the node must already be in its place; the loop writes over a position
    // that is set later.
    const Vec2 rest = RectOf(piece.node).anchoredPosition();
    Loop(piece, period, [rest, height](Node& node, float share) {
        RectOf(node).setAnchoredPosition(rest + Vec2(0, height * Wave(share)));
    });
}

}  // namespace Brova::Content
