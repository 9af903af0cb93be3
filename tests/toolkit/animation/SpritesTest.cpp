/*
 * Checks the arithmetic that turns time into sprite indices, then what is really drawn. The first
 * tests call the functions with chosen times and compare indices; the later ones put a picture on
 * the screen and look at its sprite or at a captured pixel.
 */
#include "toolkit/animation/Sprites.h"

#include "engine/core/Time.h"
#include "engine/render/FrameRenderer.h"
#include "support/UiFixture.h"
#include "toolkit/animation/AnimUtils.h"
#include "toolkit/animation/AnimatedEffect.h"

namespace VelmarTools {
namespace {

using testing::ElementsAre;
using SpritesTest = UiFixture;

TEST_F(SpritesTest, FrameArithmetic) {
    EXPECT_EQ(Sprites::AnimInd(0.5f, 4, false), 2);
    // A looping animation at its very end starts over at frame 0. In the next check a whole number
    // is taken as an index: 5 is beyond four sprites, so it is logged but returned as it is.
    EXPECT_EQ(Sprites::AnimInd(1.f, 4, true), 0);
    EXPECT_EQ(Sprites::AnimInd(5, 4, false), 5);
    EXPECT_EQ(game.log.Count("hi, AnimInd is bad, ind = 5, spritesCount = 4"), 1);

    const auto process = Sprites::CreateAnimProcess(60, 2);
    EXPECT_EQ(process.duration / process.speed(), 1) << "the speed counts once";
    const auto [rate, loops] = AnimUtils::FitDurationFPS(2, 10, 20, 30);
    EXPECT_EQ(rate, 25);
    EXPECT_EQ(loops, 2);

    AnimationStoryboard storyboard;
    // Each item runs from its first frame to its second, as often as the third number says. The
    // count of -5 still gives one pass, 0 to 3, and the count of 2 gives 3, 2, 1 twice, ten frames
    // in all.
    storyboard.items = {{0, 3, -5}, {3, 1, 2}};
    EXPECT_THAT(storyboard.frames(), ElementsAre(0, 1, 2, 3, 3, 2, 1, 3, 2, 1));
    EXPECT_EQ(storyboard.GetFrame(1.f, true), 0);
    EXPECT_EQ(storyboard.GetFrame(1, true), 2);
    EXPECT_EQ(storyboard.GetFrame(10, false), -1);
}

TEST_F(SpritesTest, AnIconAppearsLoopsWithAPauseAndDisappears) {
    const auto frames = [](bool shown, int count) {
        std::vector<int> indices;
        for (int frame = 0; frame < count; ++frame) {
            // Places the change in the past by a whole number of frames plus a half, which keeps
            // each sample away from the border between two frames.
            const float changed = -(float(frame) + 0.5f) / Sprites::FPS;
            indices.push_back(Sprites::GetAnimatedIcoSpriteInd(shown, changed, 3, 4, 0.1f, 2));
        }
        return indices;
    };
    // Frames 0 to 2 appear, then 3 to 6 loop. The pause of 0.1 s holds frame 3 for three more
    // frames. Disappearing plays 7 and 8, and -1 means nothing is left to show.
    EXPECT_THAT(frames(true, 11), ElementsAre(0, 1, 2, 3, 3, 3, 3, 4, 5, 6, 3));
    EXPECT_THAT(frames(false, 3), ElementsAre(7, 8, -1));
}

TEST_F(SpritesTest, WithNoFrameToShowThePictureStays) {
    const Ref pic = CreateUi<Image>(screen, "Pic");
    const auto before = pic->sprite = std::make_shared<Sprite>();
    const SpriteList one{std::make_shared<Sprite>()};
    AnimationStoryboard pastTheEnd;
    pastTheEnd.items = {{4, 5}};
    // The three calls have no sprites, a start one second ahead, and a storyboard whose frames lie
    // beyond the only sprite.
    Sprites::ShowAnimProcess(0, pic, {});
    Sprites::ShowAnimProcess(Time::time() + 1, pic, one);
    Sprites::ShowAnimProcess(Sprites::CreateAnimProcess(one), pic, one, pastTheEnd);
    EXPECT_EQ(pic->sprite, before);
}

TEST_F(SpritesTest, AnEffectIsSeenFrameByFrameAndThenGoes) {
    Node& model = Node::CreateTemplate("Effect");
    auto& effect = model.Add<AnimatedEffect>();
    effect.pic = CreateUi<Image>(model, "Pic", {400, 200});
    effect.sprites = {LoadSprite("ui/controls/button-wide-green"),
                      LoadSprite("ui/controls/button-wide-pink")};
    const auto isGreen = [&] {
        // The effect is placed at the centre of the screen, which is the middle pixel of the
        // reduced capture. Comparing green with red tells the two sprites apart.
        const Pixel middle = game.renderer().Capture(108, 192).at(54, 96);
        return middle.g > middle.r;
    };
    const Task<> playing = effect.PlayInstance({540, 960, 0}, &screen);
    game.Step();
    EXPECT_TRUE(isGreen());
    game.Step(3);
    EXPECT_FALSE(isGreen());
    EXPECT_TRUE(game.Sees("Pic"));
    game.Step(4);
    EXPECT_FALSE(game.Sees("Pic"));
    EXPECT_TRUE(playing.isFinished());
}

}  // namespace
}  // namespace VelmarTools
