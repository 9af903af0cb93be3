/*
 * Checks how coroutine tasks follow scaled time, hand results and errors to their awaiters, and
 * end with the component they were called on. Script's coroutines run up to their first suspension
 * as soon as they are called; the fixture's driver then advances the frames, and the tests read
 * what was left in result or in a shared counter. The coroutine frames hold copies of the
 * counter's shared_ptr, so its use_count tells whether they are gone.
 */
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

Task<int> Slowly(int value) {
    co_await Seconds(1);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

Task<> EveryFrame(std::function<void()> call) {
    for (;; co_await NextFrame()) call();
}

struct Script : Component {
    Task<> Fetch(int value) { result = co_await Slowly(value); }
    Task<> Count(std::shared_ptr<int> count) {
        const std::function<void()> increment = [count] { ++*count; };
        co_await EveryFrame(increment);
    }
    Task<> Follow(Task<> other) {
        co_await other;
        result = 1;
    }
    Task<> DestroySelf() {
        co_await EndOfFrame();
        DestroyNow(node());
        co_await NextFrame();
        ADD_FAILURE() << "resumed into a destroyed owner";
    }
    int result = 0;
};

struct TaskTest : testing::Test {
    Testing::SceneDriver driver;
    Ref<Script> script = Node::Create("script").Add<Script>();
};

TEST_F(TaskTest, SecondsAreScaledAndExact) {
    script->Fetch(7);
    Time::setTimeScale(0);
    driver.Wait(5);
    Time::setTimeScale(1);
    // The five paused seconds count for nothing, and 60 steps make up the one scaled second, so
    // the result is due on the next step and not before.
    driver.Step(59);
    EXPECT_EQ(script->result, 0);
    driver.Step();
    EXPECT_EQ(script->result, 7);
}

TEST_F(TaskTest, AnErrorTravelsUpAndIsLoggedOnce) {
    const Task<> kept = script->Fetch(-1);
    driver.Wait(2);
    EXPECT_TRUE(kept.isFinished());
    EXPECT_EQ(driver.log.TakeErrors("negative"), 1);
}

TEST_F(TaskTest, OnlyRoutinesEndWithDeactivation) {
    const auto task = std::make_shared<int>(), routine = std::make_shared<int>();
    script->Count(task);
    script->StartRoutine(script->Count(routine));
    driver.Step();
    script->node().SetActive(false);
    script->node().SetActive(true);
    driver.Step(3);
    // One call at the start and one in each of the 1 + 3 steps. The routine stops at 1 + 1, and
    // reactivating the node does not revive it.
    EXPECT_EQ(*task, 5);
    EXPECT_EQ(*routine, 2);
    EXPECT_EQ(routine.use_count(), 1) << "the routine's frames are freed";
}

TEST_F(TaskTest, ATaskEndsWithItsOwnerAndSoDoesItsAwaiter) {
    const auto count = std::make_shared<int>();
    auto& follower = Node::Create("follower").Add<Script>();
    const Task<> counting = script->Count(count);
    const Task<> following = follower.Follow(counting);
    script->DestroySelf();
    driver.Step(3);
    const Task<> latecomer = follower.Follow(counting);
    driver.Step(3);
    // One call at the start and one in the first step, at whose end DestroySelf removes the owner.
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(count.use_count(), 1);
    EXPECT_FALSE(following.isRunning() || latecomer.isRunning());
    EXPECT_EQ(follower.result, 0);
}

TEST_F(TaskTest, AnotherOwnersTaskOutlivesItsAwaiter) {
    auto& follower = Node::Create("follower").Add<Script>();
    follower.Follow(script->Fetch(7));
    Destroy(follower.node());
    driver.Wait(2);
    EXPECT_EQ(script->result, 7);
}

}  // namespace
}  // namespace Engine
