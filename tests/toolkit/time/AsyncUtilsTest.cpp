/*
 * Drives timed helpers in fixed frames of 0.125 s and checks what they called and how far they
 * got. Callbacks append to the fixture's calls and reports, so one comparison covers both order
 * and count. Work bound to an owner stops when that node is destroyed.
 */
#include "toolkit/time/AsyncUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/App.h"
#include "support/SceneDriver.h"
#include "toolkit/scene/Movement.h"

namespace VelmarTools::AsyncUtils {
namespace {

struct Waits : testing::Test {
    Waits() {
        game.frameSeconds = 0.125f;
        game.Step();
    }

    Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    // Declared first, so it is built before owner is created and destroyed after the other
    // members.
    Testing::SceneDriver game;
    Node& owner = Node::Create("Owner");
    std::string calls;
    std::vector<float> reports;
    ProgressCallback report = [this](float progress) { reports.push_back(progress); };
};

TEST_F(Waits, ProgressStartsInTheCallAndEndsWithASingleOne) {
    // Zero seconds reports a lone 1 within the call; 0.5 s reports 0 at once, then a quarter per
    // frame.
    EXPECT_TRUE(SecondsWithProgress(0, report).isFinished());
    SecondsWithProgress(0.5f, report);
    EXPECT_EQ(reports, (std::vector<float>{1, 0}));
    game.Wait(1);
    EXPECT_EQ(reports, (std::vector<float>{1, 0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_THROW(SecondsWithProgress(1, nullptr).result(), std::bad_function_call);
}

TEST_F(Waits, ActionsRunByTheirOwnClocks) {
    // At scale 0 'g' stands still, while '2' comes after two frames and 'r' after 0.5 / 0.125 = 4.
    // Back at scale 1, 'g' needs its own two frames.
    Time::setTimeScale(0);
    ExecuteAfter(owner, 0.25f, Note('g'));
    ExecuteAfterRealTime(owner, 0.5f, Note('r'));
    ExecuteAfterFrames(owner, 2, Note('2'));
    ExecuteNextFrame(owner, Note('1'));
    ExecuteNextFrame(owner, nullptr);
    ExecuteNextFrame(owner, [] { throw std::runtime_error("Broken action"); });
    ExecuteAfterFrames(owner, 0, Note('0'));
    EXPECT_EQ(calls, "0");
    game.Step();
    EXPECT_EQ(calls, "01");
    EXPECT_EQ(game.log.TakeErrors("Broken action"), 1);
    game.Wait(1);
    EXPECT_EQ(calls, "012r");
    Time::setTimeScale(1);
    game.Step(2);
    EXPECT_EQ(calls, "012rg");
}

TEST_F(Waits, NothingIsCalledOnceTheOwnerIsGone) {
    ExecuteAfter(owner, 0.25f, Note('g'));
    ExecuteAfterFrames(owner, 2, Note('2'));
    SecondsWithProgress(owner, 1, report);
    const Task<> movement = Utils::MovingTo(owner, {1, 0, 0}, 1);
    DestroyNow(owner);
    game.Wait(2);
    EXPECT_EQ(calls, "");
    // The single 0 was reported inside the call, before the owner was destroyed.
    EXPECT_EQ(reports, std::vector<float>{0});
    EXPECT_FALSE(movement.isFinished());
}

TEST_F(Waits, NodesMoveAndScaleSteadily) {
    owner.setPosition({10, 0, 0});
    Node& child = owner.AddChild("Child");
    child.setLocalScale({2, 7, 7});
    Utils::MovingTo(child, {4, 0, 0}, 0.5f, false, true);
    Utils::ScalingTo(child, 4, 0.5f);
    game.Step(2);
    // Two of four frames is halfway: local x 2 under a parent at 10 gives 12. Scaling starts from
    // x alone, so 2 to 4 gives 3 on every axis and the 7s are dropped.
    EXPECT_EQ(child.position(), Vec3(12, 0, 0));
    EXPECT_EQ(child.localScale(), Vec3(3));
}

TEST_F(Waits, OnlyADebugBuildSimulatesTheInternetsDelay) {
    EXPECT_TRUE(SimulateInternetDelayIfDebug().isFinished());
    App::setMode(AppMode::Test);
    const Task<> delay = SimulateInternetDelayIfDebug();
    game.Step(3);
    EXPECT_FALSE(delay.isFinished());
    game.Step(2);
    EXPECT_TRUE(delay.isFinished());
}

}  // namespace
}  // namespace VelmarTools::AsyncUtils
