/*
 * Checks the windows around a level: menu, loss, win with stars and reward, and the change of
 * location. Each test passes Screens a function that builds the windows it needs, then shows one
 * and lets time pass, reading the visible texts and pressing buttons as a player would. Waits are
 * split into short pieces to catch the moments between two steps of an animation.
 */
#include "SampleScreens.h"
#include "engine/scene/Scene.h"
#include "toolkit/ECSGame/levels/LoseLevelWindow.h"
#include "toolkit/ECSGame/levels/WinLevelWindow.h"
#include "toolkit/ECSGame/locations/ChangeLocationIco.h"
#include "toolkit/UI/tweens/LoopingTweens.h"

namespace VelmarTools::ECSGame {
namespace {

using testing::ElementsAre;

// Only tells the number of coins. The tests raise its events by hand, so each coin lands exactly
// when they say.
struct Coins : Component, ICoinBurst {
    int CoinsCount() const override { return 15; }
};

struct PayingWinWindow : WinLevelWindow {
    void NextPressed() override {
        // The payment is subscribed to only when Next is pressed, so no coin can pay before that.
        WinLevelWindow::NextPressed();
        coinBurst().CoinDisposed.Subscribe(*this, &PayingWinWindow::OnCoinDisposed);
        coinBurst().Finished.Subscribe(*this, &PayingWinWindow::OnSoakingFinished);
    }
};

void AddEndWindows(Node& windows) {
    windows.Add<Coins>();
    auto& lose = AddWindow<LoseLevelWindow>(windows, "Lose");
    lose.shownTextLabel = AddRow<Label>(lose.node(), "Title");
    lose.restartLevelButton = AddButton(lose.node(), "Restart");
    lose.continueForAdButton = AddRow<WatchAdButtonView>(lose.node(), "Continue");

    auto& win = AddWindow<PayingWinWindow>(windows, "Win");
    win.shownTextLabel = AddRow<Label>(win.node(), "Title");
    win.rewardView = AddRow<GainedRewardView>(win.node(), "Reward");
    win.rewardView->rewardText = win.rewardView->node().Add<Label>();
    win.rewardView->tween = win.rewardView->node().Add<TweenScale>();
    win.nextLevelButton = AddButton(win.node(), "Next");
    win.buttonsParent = win.nextLevelButton->node();
    win.starsParent = CreateRect(win.node(), "Stars").node();
    for (int i = 1; i <= 3; ++i) {
        auto& star = AddRow<StarView>(*win.starsParent, "Place");
        // The numbers in the names let a test tell which star or which sparks it sees.
        star.starParent = CreateRect(star.node(), fmt::format("Star {}", i)).node();
        star.particles = CreateRect(star.node(), fmt::format("Sparks {}", i)).node();
    }
}

TEST(LevelWindows, ALostLevelRestartsThroughTheMenu) {
    StateDriver game(Screens(AddEndWindows));
    MainMenuWindow::Show();
    game.Step();
    EXPECT_TRUE(game.Sees("LEVEL 1"));
    EXPECT_FALSE(game.Sees("Hud"));
    game.Press("Play");
    game.Step();
    EXPECT_FALSE(game.Sees("LEVEL 1"));
    EXPECT_TRUE(game.Sees("Hud"));

    game.levels().DoLose();
    LoseLevelWindow::Show();
    // The window still appears between 0.4 and 0.6 s, so its delay must run on real time and not
    // on the paused game's.
    GameTime::Pause();
    game.Wait(0.4f);
    EXPECT_FALSE(game.Sees("Lose"));
    game.Wait(0.2f);
    EXPECT_TRUE(game.Sees("LEVEL 1\nFAILED!"));
    EXPECT_FALSE(game.Sees("Continue"));

    game.Press("Restart");
    // Restart does not go straight back into play: the level waits in the menu until Play is
    // pressed.
    EXPECT_EQ(game.levels().state(), Level::State::inMenu);
    EXPECT_TRUE(game.Sees("LEVEL 1"));
    EXPECT_TRUE(game.CanPress("Play"));
}

TEST(LevelWindows, PlayCanStartOnTouchDown) {
    StateDriver game(Screens([](Node& windows) {
        // The windows are still hidden during the setup, so the search has to include inactive
        // ones.
        windows.FindInChildren<MainMenuWindow>(Inactive::Include)->playOnButtonDown = true;
    }));
    MainMenuWindow::Show();
    game.Step();
    // The finger goes down and is not lifted, so only the touch itself can have started the level.
    game.PressAt(Window::Get<MainMenuWindow>()->_buttonPlay->rectTransform().worldCenter());
    EXPECT_TRUE(game.levels().isPlaying());
}

TEST(LevelWindows, AWinShowsItsStarsThenPaysExactlyAndAdvances) {
    StateDriver game(Screens(AddEndWindows));
    game.levels().DoWin();
    WinLevelWindow::Show();
    game.Wait(0.6f);
    EXPECT_TRUE(game.Sees("LEVEL 1\nCOMPLETED!"));
    EXPECT_TRUE(game.Sees("50"));
    EXPECT_FALSE(game.Sees("Next"));
    game.Wait(0.2f);
    // After 0.8 s the first star is there but its sparks are not, and the second star has not
    // begun.
    EXPECT_TRUE(game.Sees("Star 1") && !game.Sees("Sparks 1") && !game.Sees("Star 2"));
    game.Wait(1);
    // This win has two stars, so the third place stays empty however long the wait.
    EXPECT_TRUE(game.Sees("Sparks 1") && game.Sees("Sparks 2") && !game.Sees("Star 3"));

    game.Press("Next");
    EXPECT_FALSE(game.Sees("Next"));
    Coins& coins = *Scene::current().Find<Coins>();
    std::vector<double> amounts;
    for (int i = 0; i < coins.CoinsCount(); ++i) {
        coins.CoinDisposed.Raise();
        amounts.push_back(game.money().amount());
    }
    // 50 over 15 coins is 3.33 each, rounded up to 4. Twelve coins pay 48, the thirteenth pays the
    // 2 that are left, and the last two pay nothing.
    EXPECT_THAT(amounts, ElementsAre(4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 50, 50, 50));
    coins.Finished.Raise();
    EXPECT_TRUE(game.Sees("LEVEL 2"));
    // The listeners must be gone after the advance, or a later burst would pay and advance again.
    EXPECT_FALSE(coins.Finished.hasListeners());
}

TEST(LevelWindows, AWinThatIsShownAgainStartsClean) {
    StateDriver game(Screens(AddEndWindows));
    auto& window = Window::Show<WinLevelWindow>();
    game.Wait(0.4f);
    // Hidden in the middle of its entrance, with the stars still to come. After the second
    // showing, with none earned, nothing from the first may turn up.
    window.setShown(false);
    game.levels().stars = 0;
    window.setShown(true);
    game.Wait(2);
    EXPECT_FALSE(game.Sees("Star 1") || game.Sees("Sparks 1"));
}

TEST(LevelWindows, TheRewardCountsUpInRealTime) {
    StateDriver game(Screens(AddEndWindows));
    GainedRewardView& reward = *Window::Show<WinLevelWindow>().rewardView;
    GameTime::Pause();
    const Task<> counting = reward.ShowingReward(120);
    game.Wait(0.25f);
    // Half of 120 after 0.25 s, so the count takes about half a second. The tolerance of 8 allows
    // for the frame in which it is read.
    EXPECT_NEAR(std::stoi(reward.rewardText->text()), 60, 8);
    game.Wait(0.5f);
    EXPECT_EQ(reward.rewardText->text(), "120");
    EXPECT_FALSE(counting.isFinished());  // The tween runs on game time.

    GameTime::Unpause();
    EXPECT_TRUE(game.WaitUntil([&] { return counting.isFinished(); }, 2));
}

TEST(LevelWindows, TheChangeControlLeadsToTheNextLocation) {
    StateDriver game(Screens([](Node& windows) {
        auto& window = AddWindow<ChangeLocationsWindow>(windows, "Change");
        window.okButton = AddButton(window.node(), "OK");
        // The template argument names the window that this control opens.
        auto& control = windows.Add<ChangeLocationIcoOf<ChangeLocationsWindow>>();
        control.changeLocationButton = AddButton(windows, "Travel");
        control.currMultiplier = AddRow<Label>(windows, "Now");
        control.nextMultiplier = AddRow<Label>(windows, "Then");
    }));
    game.Step();
    EXPECT_TRUE(game.Sees("x1") && game.Sees("x2"));
    // The way on is closed until the level is won.
    EXPECT_FALSE(game.CanPress("Travel"));

    game.levels().DoWin();
    game.Step();
    game.Press("Travel");
    game.Press("OK");
    game.Step();
    EXPECT_FALSE(game.Sees("Change"));
    // Both labels have moved up by one, so the location that was next is now the present one.
    EXPECT_TRUE(game.Sees("x2") && game.Sees("x3"));
}

}  // namespace
}  // namespace VelmarTools::ECSGame
