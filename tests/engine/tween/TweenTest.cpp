/*
 * Checks easing curves, delays, loops, sequences and the end of tweens by moving one node along x
 * and reading where it is after a given time. MoveTo is linear, so each expected position is
 * simple proportion, and XAfter adds its wait to the time that has already passed in the test.
 * Completions are counted in calls through the shared count action.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

struct TweenTest : testing::Test {
    Tween MoveTo(float target, float seconds) {
        return Tweens::LocalMove(*node, {target, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    float XAfter(float seconds) {
        driver.Wait(seconds);
        return node->position().x;
    }

    Testing::SceneDriver driver;
    Ref<Node> node = Node::Create("node");
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST(Ease, KnownValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::OutBack, 0.58f, 1.1f},       {Ease::OutBounce, 1 / 2.75f, 1}};
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. OutBack passes its target, hence 1.1, and OutBounce
    // first touches 1 at 1 / 2.75.
    for (const auto& [ease, at, expected] : cases)
        EXPECT_NEAR(Eased(ease, at), expected, 1e-3) << int(ease);
}

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterTheDelay) {
    const Tween tween = MoveTo(10, 1).SetDelay(1).OnComplete(*node, count);
    driver.Wait(0.5f);
    node->setPosition({6, 0, 0});
    // The start is read when the delay ends, not when the tween is made: half a second into the
    // move from 6 to 10 gives 8.
    EXPECT_NEAR(XAfter(1), 8, 1e-3);
    EXPECT_EQ(XAfter(0.5f), 10);
    driver.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, LoopModes) {
    for (const auto& [mode, during, after] : {std::tuple{LoopMode::Restart, 1, 4},
                                              {LoopMode::Yoyo, 3, 0},
                                              {LoopMode::Incremental, 5, 8}}) {
        node->setPosition({});
        MoveTo(4, 1).SetLoops(2, mode);
        // A quarter into the second loop of 0 to 4: Restart is at 1, Yoyo on its way back at 3,
        // Incremental at 4 + 1. The next wait outlasts the tween, so it can't disturb the
        // following case.
        EXPECT_NEAR(XAfter(1.25f), during, 1e-3);
        EXPECT_NEAR(XAfter(2), after, 1e-3);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::setTimeScale(0);
    MoveTo(1, 1);
    Tweens::Delay(*node, 1, count).Unscaled();
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ALoopedSequencePlaysEveryStepOfEveryLoop) {
    Sequence(*node)
        .Append(MoveTo(4, 1))
        .AppendCallback(count)
        .AppendInterval(1)
        .Append(MoveTo(2, 1))
        .SetLoops(3);
    EXPECT_NEAR(XAfter(1.5f), 4, 1e-3);
    EXPECT_NEAR(XAfter(1), 3, 1e-3);
    // Each loop starts again from 0, where the sequence began; starting from the 2 that the first
    // loop ended on would give 3 here.
    EXPECT_NEAR(XAfter(1), 2, 1e-3) << "half way through the second loop's first move";
    EXPECT_EQ(calls, 1);
    Tweens::Complete(*node);
    EXPECT_EQ(node->position().x, 2);
    // Complete also makes the calls of the two loops that had not reached their callback yet.
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, AYoyoSequenceComesBack) {
    Sequence(*node).Append(MoveTo(4, 1)).Append(MoveTo(6, 1)).SetLoops(2, LoopMode::Yoyo);
    // The way back plays the steps in reverse: half a second from 6 towards 4, then half a second
    // from 4 towards 0.
    EXPECT_NEAR(XAfter(2.5f), 5, 1e-3);
    EXPECT_NEAR(XAfter(1), 2, 1e-3);
    EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, KilledOrOrphanedTweensCallNothing) {
    Node& listener = Node::Create("listener");
    MoveTo(1, 1).OnComplete(listener, count);
    Tweens::Delay(listener, 1, count);
    Destroy(listener);
    // The move belongs to the node and still arrives; only its callback was tied to the destroyed
    // listener.
    EXPECT_EQ(XAfter(1), 1);

    MoveTo(3, 1).OnComplete(*node, count);
    driver.Wait(0.5f);
    Tweens::Kill(*node);
    EXPECT_NEAR(XAfter(1), 2, 1e-3);

    // The first callback destroys the sequence's own node while the sequence is running, so
    // neither the instant move nor the last callback may follow.
    Sequence(*node)
        .AppendCallback([&] { DestroyNow(*node); })
        .Append(MoveTo(9, 0))
        .AppendCallback(count);
    driver.Step(2);
    EXPECT_FALSE(node);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Engine
