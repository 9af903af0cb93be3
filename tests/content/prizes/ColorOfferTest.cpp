/*
 * Checks the offer to recolour a toy: when its button shows, how a video pays for the colour, and
 * that the game resumes once the offer is gone. Editing pauses the game by setting the time scale
 * to zero, so each way out has to set it back to one. The hue on the slider is a trial until it is
 * paid for, and toyHue tells which one the toy is left with. Play brings up a level, and Edit goes
 * on from there to a moved slider.
 */
#include "content/prizes/PrizeDriver.h"
#include "engine/core/Time.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/hue/HueBehaviour.h"

namespace Testing {
namespace {

class ColorOffer : public testing::Test {
protected:
    void Play(int index) {
        game.JumpToLevel(index);
        game.TapToPlay();
        game.Step(2);
    }
    // Leaves the slider touched, which matters because an untouched offer closes by itself.
    void Edit(int index) {
        Play(index);
        game.Press("Recolour");
        game.SlideHueTo(0.9f);
    }

    PrizeDriver game;
};

TEST_F(ColorOffer, ItsButtonWaitsForItsLevelAndMakesWayForHints) {
    Play(3);
    EXPECT_FALSE(game.Sees("Recolour"));
    // A bonus level opened from here must not show the button either.
    game.levels().DebugChangeLocation(4);
    game.levels().DebugChangeLocation(LevelType::Bonus_Harder, 0);
    game.TapToPlay();
    game.Step(2);
    EXPECT_FALSE(game.Sees("Recolour"));

    Play(5);
    EXPECT_TRUE(game.CanPress("Recolour"));
    game.Await("the hint offer", [this] { return game.Sees("Hint offer"); });
    game.Step();
    EXPECT_FALSE(game.Sees("Recolour"));
    game.Press("Recolour");
}

TEST_F(ColorOffer, ACutOffVideoCanBeTriedAgainWhileTheGameIsPaused) {
    Edit(4);
    game.Press("Dye it");
    // An ad closed early pays for nothing, but the offer must stay open so that a second try can
    // succeed.
    game.CloseAd();
    game.Press("Dye it");
    game.WatchVideo();
    EXPECT_TRUE(HueBehaviour::HueApplied());
}

TEST_F(ColorOffer, ItClosesByItselfUnlessTheSliderIsTouched) {
    Play(4);
    game.Press("Recolour");
    // Together the two waits bracket the closing time: still open after 6.8 seconds, gone after
    // 7.2.
    game.Wait(6.8f);
    EXPECT_TRUE(game.Sees("Dye it"));
    game.Wait(0.4f);
    EXPECT_FALSE(game.Sees("Dye it"));

    game.Press("Recolour");
    game.SlideHueTo(0.9f);
    // Well past that time, the touched offer still covers the game.
    game.Wait(10);
    EXPECT_FALSE(game.CanPress("Settings"));
    game.Press("Dye it");
    game.CloseAd();
    EXPECT_EQ(Time::timeScale(), 0);
    game.Press("Close");
    // The trial colour was not paid for, so closing takes it off the toy.
    EXPECT_EQ(game.toyHue(), 0);
}

TEST_F(ColorOffer, HoweverItIsHiddenTheGameGoesOn) {
    const std::pair<const char*, Action> ways[] = {
        {"the cross", [this] { game.Press("Close"); }},
        {"the end of the level", [] { GameManager::instance->WinSequenceStarted.Raise(); }},
        {"its screen", [] { BrovaWindows::CoreGameView().Show(false); }},
        {"a restart", [] { BrovaWindows::instance->RestartLevel(/*soft=*/true); }},
    };
    for (const auto& [way, hide] : ways) {
        Edit(4);
        // Confirms the pause first, or a way out that had nothing to undo would pass as well.
        ASSERT_EQ(Time::timeScale(), 0) << way;
        hide();
        game.Step(3);
        EXPECT_EQ(Time::timeScale(), 1) << way;
    }
}

TEST_F(ColorOffer, OneVideoAtTheButtonPaysForTheWholeLevel) {
    // The video now comes before the editor opens, so cutting it short leaves the editor closed.
    game.config().hueButtonRV = true;
    Play(4);
    game.Press("Recolour");
    game.CloseAd();
    EXPECT_FALSE(game.Sees("Dye it"));
    game.Press("Recolour");
    game.WatchVideo();
    game.SlideHueTo(0.9f);
    game.Press("Dye it");
    // Opening the editor a second time in the same level must not ask for another video.
    game.Press("Recolour");
    EXPECT_FALSE(game.showsAd());
    EXPECT_GT(game.toyHue(), 0);

    // The payment ends with the level: the next toy has its plain colour and its button asks for a
    // video again.
    Play(5);
    EXPECT_EQ(game.toyHue(), 0);
    game.Press("Recolour");
    EXPECT_TRUE(game.showsAd());
}

TEST_F(ColorOffer, ARepeatedLevelHasAHueOfItsOwnUntilOneIsPaidFor) {
    game.config().hueRepeatLevels = true;
    // Levels count from zero, so the number of levels is the first index at which they repeat. The
    // one before it is still a first visit and has no hue.
    const int repeat = BrovaLevelsView::instance->locationsCount();
    Play(repeat);
    const float own = game.toyHue();
    EXPECT_GT(own, 0);
    Play(repeat - 1);
    EXPECT_EQ(game.toyHue(), 0);

    Edit(repeat);
    game.Press("Close");
    // Closing without paying returns to the level's own hue, not to zero.
    EXPECT_EQ(game.toyHue(), own);

    game.Press("Recolour");
    game.SlideHueTo(0.05f);
    game.Press("Dye it");
    game.WatchVideo();
    const float paid = game.toyHue();
    // The level is entered again to show that the paid hue was saved and replaces its own.
    Play(repeat);
    EXPECT_EQ(game.toyHue(), paid);
    EXPECT_NE(paid, own);
}

TEST_F(ColorOffer, EveryRegularToyCanChangeItsHueButNotWithAForeignShader) {
    // Looked up at each call, because every jump brings another level with its own behaviour.
    const auto level = [] { return Ref(GameManager::instance->node().Get<HueBehaviour>()); };
    for (int index = 0; index < BrovaLevelsView::instance->locationsCount(); ++index) {
        game.JumpToLevel(index);
        EXPECT_TRUE(level()->CanChangeHue) << game.levelName();
    }
    SewingManager::instance->toy->node().AddChild("Badge").Add<MeshRenderer>();
    // The badge was added after the level had been examined, so Init has to look through the toy
    // again.
    level()->Init();
    EXPECT_FALSE(level()->CanChangeHue);
}

}  // namespace
}  // namespace Testing
