/*
 * Steps an animator through a looping state and a triggered one, reading the clip time from x and
 * the state from y.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

/// Puts the clip's time into x, and `row` into y.
std::shared_ptr<AnimationClip> Slide(float row, bool loop) {
    const auto pose = [row](Node& node, float t) { node.setLocalPosition({t, row, 0}); };
    return std::make_shared<AnimationClip>(AnimationClip{"Slide", 0.5f, loop, pose});
}

TEST(Animator, ATriggeredStateRunsOnceAndHandsOver) {
    Testing::SceneDriver game;
    game.frameSeconds = 0.125f;
    Node& node = Node::Create("Animated");
    auto& animator = node.Add<Animator>();
    animator.states = {{"Idle", Slide(1, true)}, {"Pop", Slide(2, false), "pop", "Idle"}};

    // Five frames make 0.625 s, which wraps round the 0.5 s clip to 0.125.
    game.Step(5);
    EXPECT_EQ(node.localPosition(), Vec3(0.125f, 1, 0));
    animator.SetTrigger("pop");
    game.Step(4);
    EXPECT_EQ(node.localPosition(), Vec3(0.5f, 2, 0));
    // Pop has held its end pose at 0.5, and Idle now starts afresh.
    game.Step();
    EXPECT_EQ(node.localPosition(), Vec3(0.125f, 1, 0));

    animator.SetTrigger("pop");
    // Deactivation leaves the animator in Idle despite the trigger.
    node.SetActive(false);
    EXPECT_EQ(animator.currentState()->name, "Idle");
}

}  // namespace
}  // namespace Engine
