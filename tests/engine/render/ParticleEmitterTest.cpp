/*
 * Sets up an emitter on a template node, instantiates it and counts or places its particles as the
 * driver advances the game's time. Settings go on the prototype before Instantiate, since the
 * first burst is already out when that returns.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

class ParticleEmitterTest : public testing::Test {
protected:
    Testing::SceneDriver game;
    ParticleEmitter& prototype = Node::CreateTemplate("Effect").Add<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, SwitchesItsNodeOffAfterTheLastParticleAndReplaysWhenSwitchedOn) {
    prototype.duration = 0.5f;
    prototype.bursts = {{0, 5}, {0.4f, 3}};
    prototype.stopAction = ParticleStopAction::Deactivate;
    auto& effect = Instantiate(prototype);
    for (int play = 0; play < 2; ++play) {
        EXPECT_EQ(effect.particles.size(), 5u);
        // The default lifetime is about 1 second: the 5 born at 0 still live at 0.9 and are gone
        // at 1.3, and the 3 born at 0.4 are gone by 1.5.
        game.Wait(0.9f);
        EXPECT_EQ(effect.particles.size(), 8u);
        game.Wait(0.4f);
        EXPECT_EQ(effect.particles.size(), 3u);
        game.Wait(0.2f);
        ASSERT_FALSE(effect.node().active());
        effect.node().SetActive(true);
    }
}

TEST_F(ParticleEmitterTest, LoopsAtItsRateWhateverTheFrameTimeUpToItsLimit) {
    prototype.loop = true;
    prototype.duration = 0.125f;
    prototype.rate = 4;
    prototype.bursts = {{0, 1}};
    prototype.lifetime = 100;
    prototype.maxParticles = 20;
    for (const float frameSeconds : {1.f / 64, 0.25f}) {
        game.frameSeconds = frameSeconds;
        auto& effect = Instantiate(prototype);
        game.Step(RoundToInt(1 / frameSeconds));
        // In one second the rate gives 4 and the bursts 9, at 0, 0.125 and so on up to 1. A frame
        // of 0.25 spans two loops and must not lose either burst.
        EXPECT_EQ(effect.particles.size(), 4u + 9u);
        game.Wait(2);
        EXPECT_EQ(effect.particles.size(), 20u);
    }
}

TEST_F(ParticleEmitterTest, TheVelocityLimitBringsABurstToRestWhereScriptsCanTakeOver) {
    prototype.bursts = {{0, 1}};
    prototype.lifetime = 10;
    prototype.speed = 8;
    prototype.spread = 0;
    prototype.limitVelocity = true;
    prototype.worldSpace = true;
    auto& effect = Instantiate(prototype, Vec3(3, 0, 0), noRotation);
    game.Wait(3);
    EXPECT_NEAR(effect.particles[0].position.x, 3, 0.01f);
    // A speed that decays exponentially covers its start value divided by the damping.
    EXPECT_NEAR(effect.particles[0].position.y, prototype.speed.max / prototype.damping, 0.1f);

    effect.particles[0].position.y = -7;
    game.Step();
    EXPECT_NEAR(effect.particles[0].position.y, -7, 0.01f);
}

}  // namespace
}  // namespace Engine
