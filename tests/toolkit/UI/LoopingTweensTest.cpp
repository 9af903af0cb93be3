/*
 * Plays tweens on one image in frames of 10 ms and compares its scale, colour, angle or position
 * with the values expected at chosen moments. Waits that check an ending overshoot it slightly, so
 * rounding in the summed frame times cannot leave the tween one frame short.
 */
#include "toolkit/UI/tweens/LoopingTweens.h"

#include "engine/core/Time.h"
#include "support/UiFixture.h"
#include "toolkit/UI/tweens/ButtonScale.h"
#include "toolkit/UI/tweens/FadeText.h"

namespace VelmarTools {
namespace {

struct LoopingTweens : UiFixture {
    LoopingTweens() { game.frameSeconds = 0.01f; }

    float scale() const { return node.localScale().x; }

    Image& image = CreateUi<Image>(screen, "Target");
    Node& node = image.node();
};

TEST_F(LoopingTweens, RiseAndFallAndStopAfterTheirLoops) {
    auto& tween = node.Add<TweenScale>();
    tween.tgt = node;
    tween.tgtScale = 2;
    const Task<> playing = tween.PlayingOnce();
    // The samples fall at 0.25, 0.5 and 0.75 s: halfway up, at the peak and halfway down. The
    // later wait of 0.27 s ends just past one second, where the single loop is over.
    for (const float expected : {1.5f, 2.f, 1.5f}) {
        game.Wait(0.25f);
        EXPECT_NEAR(scale(), expected, 1e-3f);
    }
    EXPECT_FALSE(playing.isFinished());
    game.Wait(0.27f);
    EXPECT_TRUE(playing.isFinished());
    EXPECT_EQ(scale(), 1);

    tween.PlayLooped();
    game.Wait(1.5f);
    tween.PlayOnce();
    game.Step();
    EXPECT_FALSE(tween.enabled) << "It keeps its time, which is past one cycle.";

    // A zero duration leaves no time to interpolate over, yet the scale must still read 1.
    tween.duration = 0;
    tween.PlayLooped();
    game.Step();
    EXPECT_EQ(scale(), 1);
}

TEST_F(LoopingTweens, AColourRunsOnRealTimeAndIsRestored) {
    image.color = Color::red;
    // The tween is filled in on a template and only then moved into the scene, so it starts with
    // its target and colour set.
    Node& holder = Node::CreateTemplate("Holder");
    auto& tween = holder.Add<TweenColor>();
    tween.tgt = image;
    tween.tgtColor = Color::blue;
    tween.startsEnabled = tween.realtime = true;
    holder.SetParent(nullptr);
    // Scaled time stands still from here, so only real time can bring the colour halfway to blue.
    Time::setTimeScale(0);
    game.Wait(0.25f);
    EXPECT_NEAR(image.color.b, 0.5f, 1e-3f);
    tween.SetEnabled(false);
    EXPECT_EQ(image.color, Color::red);

    tween.PlayLooped();
    // The loop is still running when its target goes; the next frames must cope without it.
    Destroy(node);
    game.Step(2);
}

TEST_F(LoopingTweens, AShakeIsFollowedByOnePulse) {
    auto& shake = node.Add<TweenShake>();
    game.frameSeconds = 0.005f;
    shake.PlayOnce();
    game.Wait(0.045f);
    EXPECT_NEAR(scale(), 1.2f, 1e-3f);
    // The expected tilt is 5 * cos(5), about 1.42 degrees.
    EXPECT_NEAR(node.localEuler().z, 5 * std::cos(5.f), 1e-2f);
    game.Wait(0.5f);
    EXPECT_NEAR(scale(), 1.05f, 1e-3f);
    game.Wait(0.38f);
    EXPECT_TRUE(!shake.enabled && scale() == 1);
}

TEST_F(LoopingTweens, AButtonGrowsWhilePressed) {
    node.Add<ButtonScale>();
    game.PressAt(CenterOf(image));
    game.Step();
    EXPECT_NEAR(scale(), 1.1f, 1e-4f);
    game.Release();
    game.Wait(0.1f);
    EXPECT_EQ(scale(), 1);
}

TEST_F(LoopingTweens, AFloatingTextDriftsFadesAndGoesWhateverBecomesOfItsTemplate) {
    auto& prefab = CreateUi<FadeText>(screen, "Float");
    prefab.label = prefab.node().Add<Label>();
    const Task<> playing = prefab.PlayInstance("+5", {100, 200, 0}, &node);
    const Ref label = node.children().at(0)->Get<Label>();
    game.Wait(0.5f);
    EXPECT_THAT(label->node().position(), IsAt(105, 215));
    EXPECT_NEAR(label->color.a, 0.5f, 1e-3f);
    game.Wait(0.52f);
    EXPECT_TRUE(playing.isFinished() && !label);

    prefab.PlayInstance("+6", {0, 0, 0}, &node);
    // The copy is still floating when its template is destroyed, and it must still remove itself.
    DestroyNow(prefab.node());
    game.Wait(1.1f);
    EXPECT_TRUE(node.children().empty());
}

}  // namespace
}  // namespace VelmarTools
