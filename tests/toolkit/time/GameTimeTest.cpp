/*
 * Checks how pausing, the clock's speed and a debug speed combine into the engine's time scale.
 * The fixture registers a fresh Root as the clock before each test, since GameTime asks it for the
 * speed. Effects are read after a Step, and soft pauses advance with those frames.
 */
#include "toolkit/time/GameTime.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace VelmarTools {
namespace {

struct Root : Component, IGameClock {
    float speed = 1;

    float time() const override { return 0; }
    float deltaTime() const override { return 0; }
    float timeSpeed() const override { return speed; }
};

struct Pausing : testing::Test {
    Pausing() {
        game.frameSeconds = 0.125f;
        game.Step();
        GameTime::SetClock(root);
    }

    Testing::SceneDriver game;
    Root& root = Node::Create("Root").Add<Root>();
};

TEST_F(Pausing, TheScaleIsTheProductOfBothSpeedsOrZero) {
    GameTime::Pause();
    root.speed = 1.5f;
    GameTime::SetDebugTimeSpeedSource([] { return 2.f; });
    GameTime::UpdateEngineTimeSpeed();
    game.Step();
    // The pause overrides both speeds; once lifted, 1.5 * 2 = 3 stretches the 0.125 s frame to
    // 0.375 s.
    EXPECT_EQ(Time::deltaTime(), 0);

    GameTime::Unpause();
    game.Step();
    EXPECT_EQ(Time::deltaTime(), 3 * 0.125f);

    DestroyNow(root);
    EXPECT_THROW(GameTime::Unpause(), MissingObjectError);
}

TEST_F(Pausing, ASoftPauseEasesInRealTimeAndOverrulesAHardOne) {
    EXPECT_TRUE(GameTime::UnpauseSoft(1).isFinished());
    const Task<> pause = GameTime::PauseSoft(0.5f);
    game.Step();
    // One frame is t = 0.25 of the 0.5 s, eased as 3t^2 - 2t^3 = 0.15625, which leaves 1 - 0.15625
    // = 0.84375.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.84375f);
    // In mid-ease this logs an error and changes nothing: the scale still reaches 0.5 at half
    // time, then the pause completes.
    GameTime::SetPause(false);
    EXPECT_EQ(game.log.TakeErrors("pause set to False while pause was changing soft"), 1);
    game.Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    game.Step(2);
    EXPECT_TRUE(pause.isFinished());
    EXPECT_TRUE(GameTime::paused());
    EXPECT_FALSE(GameTime::IsChangingSoft());
}

Task<> PauseFor(Node& /*owner*/) {
    co_await GameTime::PauseSoft(0.5f);
}

TEST_F(Pausing, ASoftPauseIsNotLeftHalfwayByADestroyedCaller) {
    Node& window = Node::Create("Window");
    PauseFor(window);
    // PauseSoft is given no owner, so it runs to its end although the window passed to its caller
    // is gone.
    Destroy(window);
    game.Wait(1);
    EXPECT_TRUE(GameTime::paused());
    EXPECT_FALSE(GameTime::IsChangingSoft());
}

}  // namespace
}  // namespace VelmarTools
