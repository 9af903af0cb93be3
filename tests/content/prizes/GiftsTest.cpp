/*
 * Checks the gift that fills up as levels are won: how much a level adds, how the fill is shown,
 * and how boosts and videos turn a full gift into an owned skin. A gift passes through separate
 * states: locked, unlocked once it is full, and owned once it has been won by video or handed
 * over, and the tests tell these apart. The saved progress belongs to game.gifts(), while the
 * panel or window shows it and takes the presses. Most tests start at the level whose win brings
 * up the gift.
 */
#include <set>

#include "content/prizes/PrizeDriver.h"
#include "content/ui/Pieces.h"
#include "engine/animation/Animator.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/gifts/SkinProgressWindow.h"
#include "rewards/skins/SkinControllers.h"
#include "support/ScreenShape.h"

namespace Testing {
namespace {

class Gifts : public testing::Test {
protected:
    Gifts() { game.JumpToLevel(2); }

    void BoostUntilFull() {
        // One boost may not fill the gift, so this repeats until it is full. Waiting for Next
        // keeps the following press from coming while the panel is still busy.
        while (!game.giftPanel().TargetReached) {
            game.Press("Boost");
            game.WatchVideo();
            game.Await("the boost", [this] { return bool(game.CanPress("Next")); });
        }
    }

    PrizeDriver game;
    // Has to stand after game, which it reads while being set up. It keeps the first target,
    // because the current one moves on once a gift is complete.
    const SkinConfig first = game.gifts().GetTargetConfig();
};

TEST_F(Gifts, RollsAreWholeAndEveryPercentReadsAsItself) {
    std::set<float> rolls;
    for (int i = 0; i < 1000; ++i) rolls.insert(game.gifts().GetPerLevelProgression());
    // From 15 to 35 there are 21 whole numbers, and a thousand rolls are plenty to meet each of
    // them.
    EXPECT_EQ(rolls.size(), 21);
    EXPECT_EQ(*rolls.begin(), 15);
    EXPECT_EQ(*rolls.rbegin(), 35);

    GiftProgression& panel = game.giftPanel();
    for (int points = 0; points <= 100; ++points) {
        // Many hundredths have no exact float, so cutting off the decimals carelessly could show
        // one percent too few.
        panel.setFill(float(points) / 100);
        EXPECT_EQ(panel._progressText->text(), fmt::format("{}%", points));
    }
    // Parts of a percent are dropped and not rounded, so the panel does not promise more than has
    // been earned.
    panel.setFill(0.539f);
    EXPECT_EQ(panel._progressText->text(), "53%");
}

TEST_F(Gifts, ThePercentRidesInsideThePictureAtEveryFill) {
    constexpr float frameRim = 24;  // Of the picture, under the top of its frame.
    game.PlayToGift();
    GiftProgression& panel = game.giftPanel();
    const Rect picture = OnScreen(*panel._bgImage);
    for (int points = 0; points <= 100; ++points) {
        panel.setFill(float(points) / 100);
        // The text moves with the fill, and a frame has to pass before its new place can be
        // measured.
        game.Step();
        const float middle = OnScreen(*panel._progressText).center().y;
        // Half the height of the laid out text, not of the box around it, which may be larger than
        // the letters.
        const float half = panel._progressText->layout().size().y / 2;
        EXPECT_GE(middle - half, picture.min().y) << points << "%";
        EXPECT_LE(middle + half, picture.max().y - frameRim) << points << "%";
    }
}

TEST_F(Gifts, ABoostCountsOnlyWhenWatchedAndThenOwnsTheGift) {
    game.PlayToGift();
    const float filled = game.gifts().Data().progress;
    game.Press("Boost");
    game.CloseAd();
    // Leaves time for a late reward to arrive, which a video that was cut short must not bring.
    game.Wait(2);
    EXPECT_EQ(game.gifts().Data().progress, filled);

    BoostUntilFull();
    EXPECT_TRUE(IsOwned(first));
    EXPECT_TRUE(game.Sees("Owned"));
    EXPECT_FALSE(game.Sees("Get it"));
    EXPECT_FALSE(game.Sees("Boost"));
    EXPECT_EQ(game.gifts().Data().progress, 0) << "what overflows is dropped";
}

TEST_F(Gifts, AGiftThatNoVideoCanBuyIsNotCalledOwned) {
    // Without this component the skin cannot be had for a video, so filling the gift unlocks it
    // but does not make it owned.
    ECSUtils::RemoveComponent<SkinForAd>(game.gifts().TargetEntity());
    // A win adds 15 to 35 points, so the gift stands between 75 and 95 and still needs a boost.
    game.gifts().AddProgress(60);
    game.PlayToGift();
    BoostUntilFull();
    EXPECT_FALSE(IsLocked(first));
    EXPECT_FALSE(IsOwned(first));
    EXPECT_TRUE(game.Sees("Unlocked"));
    EXPECT_FALSE(game.Sees("Get it"));
}

TEST_F(Gifts, ThePanelEndsOnceWhateverIsPressed) {
    GiftProgression& panel = game.giftPanel();
    // Even the smallest win adds 15, so the gift is full without a boost and can be claimed at
    // once.
    game.gifts().AddProgress(90);
    game.PlayToGift();
    // Without the window's listener the panel stays up, as it does under an interstitial.
    panel.ProgressionEnded.Clear();
    int ends = 0;
    panel.ProgressionEnded.Subscribe(panel, [&] { ++ends; });

    game.Press("Get it");
    game.CloseAd();
    EXPECT_FALSE(IsOwned(first));
    // Pressing Next twice and then claiming must still report a single end, as each further report
    // would move the game on again.
    game.Press("Next");
    game.Press("Next");
    game.Press("Get it");
    game.WatchVideo();
    game.Wait(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Gifts, WinsEndWithoutThePanelBeforeItsLevelAndAfterTheLastGift) {
    game.JumpToLevel(1);
    game.PlayToWin();
    game.Press("No thanks");
    game.WaitForMenu();
    // This win comes before the level at which gifts begin, so it adds no points.
    EXPECT_EQ(game.gifts().Data().progress, 0);

    // A target that is no longer locked gives way to the next at the start.
    BrovaRoot::instance->backgroundSkinController->UnlockSkin(first->id);
    BrovaRoot::instance->backgroundSkinController->OwnSkin(first->id);
    // The target is chosen at the start, so the game has to be launched again to notice that the
    // old one is taken.
    game.Relaunch();
    EXPECT_NE(game.gifts().GetTargetConfig()->id, first->id);

    // Relies on each completed gift giving way to another until none is left.
    while (game.gifts().ProgressionExists()) {
        game.gifts().CompleteProgression(game.gifts().GetTargetConfig()->id, /*own=*/true);
    }
    game.PlayToWin();
    game.Press("No thanks");
    game.WaitForMenu();
    // Level 1 was won and then level 2, so the game now stands at 3 even though no gift was left
    // to show.
    EXPECT_EQ(game.levelIndex(), 3);
}

// Builds the window from plain boxes and captions, giving it each part that its code reaches for,
// and registers it with the game's windows.
SkinProgressWindow& AddBareGiftWindow() {
    using namespace Content;
    auto& window = AddWindow<SkinProgressWindow>(*BrovaWindows::instance, "GiftWindow");
    window._lockedParent = Box(window, "Locked");
    window._unlockedParent = Box(window, "Open").Add<Animator>().node();
    window._progressImage = Picture(window, "");
    window._progressText = Caption(window, "", {}, 40);
    window._progressLine = RectOf(Box(window, "Line"));
    window._finalGift = Picture(window, "");
    window._skinImage = Picture(window, "");
    window._explosion = Box(window, "Explosion");
    window._adEffect = Box(window, "AdEffect");
    // The buttons stand 200 apart so that a press on one does not land on another.
    window._accelerateBtn = QuietButton(window, "Faster", Center(0, 200));
    window._claimBtn = QuietButton(window, "Take", Center(0, 0));
    window._noThanksBtn = QuietButton(window, "Leave", Center(0, -200));
    BrovaWindows::instance->windows.emplace_back(window);
    return window;
}

TEST_F(Gifts, TheWindowSavesItsFillAndLeavesTheUnlockToItsCaller) {
    SkinProgressWindow& window = AddBareGiftWindow();
    game.gifts().AddProgress(75);
    window.Show();
    game.Press("Leave");
    EXPECT_TRUE(window.shown()) << "not before the level's points are in";

    game.Press("Faster");
    // The level's points are saved as soon as the button is pressed, before the video has been
    // watched. The video then fills the rest.
    EXPECT_EQ(game.gifts().Data().progress, 90);
    game.WatchVideo();
    game.Press("Take");
    EXPECT_FALSE(window.shown());
    EXPECT_EQ(game.gifts().Data().progress, 100);
    // The window closes with the gift full but still locked, so whoever opened it has to unlock
    // the skin.
    EXPECT_TRUE(IsLocked(first));
}

}  // namespace
}  // namespace Testing
