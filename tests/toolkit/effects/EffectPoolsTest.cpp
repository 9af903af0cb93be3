/*
 * Plays particle effects through two kinds of reuse, a list of emitters and a pool of views, and
 * switches an outline on and off. The shared emitter sends out five particles at once, runs for
 * 0.5 seconds and lets particles live for 0.25. The waits are chosen around these times to catch
 * instances before and after they finish.
 */
#include <gtest/gtest.h>

#include "support/SceneDriver.h"
#include "toolkit/effects/EffectsManager.h"
#include "toolkit/effects/Outlinable.h"
#include "toolkit/effects/VFXPool.h"

namespace VelmarTools {
namespace {

struct EffectPools : testing::Test {
    EffectPools() {
        sparks.duration = 0.5f;
        sparks.lifetime = 0.25f;
        sparks.bursts = {{0, 5}};
        sparks.worldSpace = true;
    }

    Testing::SceneDriver game;
    ParticleEmitter& sparks = Node::CreateTemplate("Sparks").Add<ParticleEmitter>();
};

TEST_F(EffectPools, AListReusesFinishedInstancesAndSkipsDestroyedOnes) {
    // A finished instance switches itself off, which marks it as free for the next call.
    sparks.stopAction = ParticleStopAction::Deactivate;
    EffectsList effects{.prefab = sparks, .parent = Node::Create("Effects")};
    const Ref first = effects.PlayEffect({3, 0, 0});
    // The first instance is still playing, so a second one has to be made.
    const Ref second = effects.PlayEffect({});
    EXPECT_NE(first, second);
    ASSERT_EQ(first->particles.size(), 5U);
    EXPECT_EQ(first->particles[0].position, Vec3(3, 0, 0));

    game.Wait(1);
    // After one second both instances are finished, but this one is gone. The list must pass over
    // its dead reference and take the second.
    DestroyNow(first->node());
    EXPECT_EQ(&effects.PlayEffect({}), second.get());
    EXPECT_EQ(second->particles.size(), 5U);

    effects.Clear();
    // The removed nodes are checked after a step, when their destruction has taken effect.
    game.Step();
    EXPECT_TRUE(effects.parent->children().empty());
}

TEST_F(EffectPools, ViewsReturnToTheirPoolAfterTheirLongestEmitter) {
    Node& holder = Node::CreateTemplate("Pool");
    auto& pool = holder.Add<VFXPool>();
    pool.prefab = sparks.node().Add<VFXView>();
    pool.initialCount = 1;
    holder.SetParent(nullptr);
    const auto shown = [&] { return holder.FindAllInChildren<VFXView>().size(); };
    // The view made in advance stays hidden until it is shown.
    EXPECT_EQ(shown(), 0U);

    pool.Show({});
    pool.Show({});
    game.Wait(0.4f);
    EXPECT_EQ(shown(), 2U);
    // At 0.6 seconds the emitter's 0.5 are over, and both views are hidden but remain children of
    // the pool.
    game.Wait(0.2f);
    EXPECT_EQ(shown(), 0U);

    // One of the two idle views is destroyed behind the pool's back. The next Show must use the
    // survivor, so one child remains.
    DestroyNow(*holder.children().front());
    pool.Show({});
    EXPECT_EQ(holder.children().size(), 1U);
}

TEST_F(EffectPools, AnOutlineSwitchesBothOfItsLists) {
    Node& toy = Node::Create("Toy");
    auto& outlinable = toy.Add<Outline::Outlinable>();
    EXPECT_FALSE(outlinable.outlined());
    outlinable.outlinables = {toy.AddChild("Outline")};
    // The null entry must be skipped both when the state is read and when it is switched.
    outlinable.cloneOverOutlinables = {nullptr, toy.AddChild("Clone")};
    EXPECT_TRUE(outlinable.outlined());
    outlinable.setOutlined(false);
    EXPECT_FALSE(outlinable.outlined());
    EXPECT_FALSE(toy.FindChild("Clone")->active());
}

}  // namespace
}  // namespace VelmarTools
