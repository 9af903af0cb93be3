/*
 * Builds the skin shop, the reward window and the unlock window, and plays through them as a
 * player would, by pressing buttons and tapping cells. AddSkinWindows is handed to Screens, which
 * calls it once the menu exists. Tests then read the result both from what is visible and from the
 * skin controllers behind the windows. Frames or seconds have to pass between an action and a
 * check wherever a view updates or animates.
 */
#include "SampleScreens.h"
#include "toolkit/ECSGame/skins/RewardProgressWindow.h"
#include "toolkit/ECSGame/skins/SkinsWindow.h"
#include "toolkit/ECSGame/skins/UnlockProgressSkinWindow.h"

namespace VelmarTools::ECSGame {
namespace {

// Makes a tab with one cell that serves as the prefab for its slots. The cell needs its locked,
// unlocked and selected parts, since Looks() reads them from the shown items.
template <class Tab, class Cell>
Tab& AddTab(Node& window) {
    auto& tab = CreateUi<Tab>(window, "Tab", {1000, 200}, {0, 600});
    // The template keyword is required because the type of tab depends on a template parameter.
    tab.slotsParent = tab.node().template Add<GridLayout>().node();
    Node& cell = CreateUi<Cell>(tab.node(), "Cell").node();
    tab.slotPrefab = cell.Get<Cell>();
    tab.slotPrefab->ico = cell.Add<Image>();
    tab.slotPrefab->activateButton = cell.Add<Button>();
    tab.slotPrefab->selectionParent = CreateRect(cell, "Selected").node();
    tab.slotPrefab->unlockedParent = CreateRect(cell, "Unlocked").node();
    tab.slotPrefab->lockedParent = CreateRect(cell, "Locked").node();
    return tab;
}

void AddCloseButton(Window& window) {
    AddButton(window.node(), "Close").onClick.Bind(window, &Window::OnClosePressed);
}

void AddSkinWindows(Node& windows) {
    auto& shop = AddWindow<SkinsWindow>(windows, "Shop");
    shop.header = AddRow<Label>(shop.node(), "Header");
    shop.hint = AddRow<Label>(shop.node(), "Hint");
    shop.moneyTab = AddTab<MoneySkinTabView, MoneySkinItemView>(shop.node());
    shop.moneyTab->unlockButton = AddButton(shop.node(), "Buy");
    shop.moneyTab->unlockPriceText = AddRow<Label>(shop.node(), "Price");
    shop.progressTab = AddTab<ProgressSkinTabView, ProgressSkinItemView>(shop.node());
    AddCloseButton(shop);

    auto& reward = AddWindow<RewardProgressWindow>(windows, "Reward");
    reward.nextLevelButton = AddButton(reward.node(), "Next");
    reward.multiplyRewardButton = AddRow<WatchAdButtonView>(reward.node(), "Multiply");
    reward.restartLevelButton = AddRow<WatchAdButtonView>(reward.node(), "Restart");
    reward.skinIcoFilled = AddRow<Image>(reward.node(), "Fill");
    reward.progressText = AddRow<Label>(reward.node(), "Percent");

    auto& unlock = AddWindow<UnlockProgressSkinWindow>(windows, "Unlock");
    unlock.unlockFreeButton = AddButton(unlock.node(), "Take");
    unlock.ico = AddRow<Image>(unlock.node(), "Skin");
    AddCloseButton(unlock);
}

/// For each cell: '#' when it looks locked, '-' when unlocked, and a '*' after the selected one.
std::string Looks(const SkinsTabView& tab) {
    std::string looks;
    for (const auto& cell : tab.shownItems()) {
        // The parts are read independently, so a cell that wrongly showed two of them would add
        // both characters and fail the comparison.
        if (cell->lockedParent->active()) looks += '#';
        if (cell->unlockedParent->active()) looks += '-';
        if (cell->selectionParent->active()) looks += '*';
    }
    return looks;
}

// Sets the percentage before DoWin, so that this win already grants it, and then opens the window
// that shows the progress.
void Win(int percents) {
    StateDriver::progressSkins().percentsPerLevel = percents;
    StateDriver::levels().DoWin();
    RewardProgressWindow::Show();
}

TEST(SkinShop, SellsAndSelects) {
    StateDriver game(Screens(AddSkinWindows));
    MainMenuWindow::Show();
    game.Press("Customize");
    game.Step();
    const SkinsTabView& tab = *Window::Get<SkinsWindow>()->activeTab();
    EXPECT_TRUE(game.Sees("Unlock random skin.") && game.Sees("100"));
    // Four cells: the first is unlocked and selected, the other three are locked. With no money,
    // the price of 100 keeps "Buy" from being pressed.
    EXPECT_EQ(Looks(tab), "-*###");
    EXPECT_FALSE(game.CanPress("Buy"));

    game.TapAt(RectOf(tab.shownItems()[2]->node()).worldCenter());
    // Tapping a locked cell moves the selection to it without unlocking it, so the third cell
    // reads "#*".
    EXPECT_EQ(Looks(tab), "-##*#");

    // 600 covers exactly the three locked skins at 100, 200 and 300, after which the button
    // disappears.
    game.money().AddMoney(600, false);
    game.Step();
    game.Press("Buy");
    // The skin is drawn at random, so each of the three locked ones is accepted; the bought one is
    // also selected.
    EXPECT_THAT(Looks(tab), testing::AnyOf("--*##", "-#-*#", "-##-*"));
    EXPECT_TRUE(game.Sees("200"));
    game.Press("Buy");
    game.Press("Buy");
    EXPECT_FALSE(game.Sees("Buy"));

    game.Press("Close");
    EXPECT_TRUE(game.CanPress("Play"));
}

TEST(SkinShop, ACellWorksOutsideTheShop) {
    StateDriver game(Screens([](Node& windows) {
        AddTab<MoneySkinTabView, MoneySkinItemView>(AddWindow<Window>(windows, "Other").node());
    }));
    Window& window = *Windows::Get("Other");
    window.setShown(true);
    SkinsTabView& tab = *Ref(window.node().FindInChildren<SkinsTabView>());
    // There is no shop window here to fill the tab, so the test updates it itself.
    tab.UpdateView();
    game.Step();
    game.TapAt(RectOf(tab.shownItems()[2]->node()).worldCenter());
    EXPECT_EQ(GameRoot::Get<MoneySkinController>()->activeSkinInd(), 2);
}

TEST(SkinShop, CoversTheLevelsInterface) {
    StateDriver game(Screens(AddSkinWindows));
    game.levels().Play();
    SkinsWindow::Show();
    game.Step();
    EXPECT_FALSE(game.Sees("Hud"));
    Windows::CloseAll();
    game.Step();
    EXPECT_TRUE(game.Sees("Hud"));
}

TEST(SkinShop, ArrowsPointToTheFarHalf) {
    Testing::SceneDriver scene;
    Node& canvas = Canvas::Create("Screen").node();
    auto& area = ScrollView::Create(canvas, "Area", Axis::Horizontal);
    area.content->node().Add<LayoutElement>().preferredSize.x = 2000;
    auto& arrows = canvas.Add<ScrollArrowsView>();
    arrows.scrollRect = area;
    arrows.arrowLeft = AddButton(canvas, "Left");
    arrows.arrowRight = AddButton(canvas, "Right");
    scene.Step();
    EXPECT_TRUE(!scene.CanPress("Left") && scene.CanPress("Right"));
    // The content is 2000 wide and starts at its left end. Dragging it 900 to the left passes the
    // middle, so the arrows swap.
    scene.Drag({1000, 300}, {100, 300});
    EXPECT_TRUE(scene.CanPress("Left") && !scene.CanPress("Right"));
}

TEST(RewardProgress, FillsUpAndThenOffersTheNextLevel) {
    StateDriver game(Screens(AddSkinWindows));
    game.Step();
    Win(80);
    game.Wait(0.25f);
    // A quarter of a second in, the fill is at 0.4, which is half of the 80% it is heading for.
    EXPECT_NEAR(Window::Get<RewardProgressWindow>()->skinIcoFilled->fillAmount, 0.4, 0.05);
    game.Wait(1.1f);
    EXPECT_TRUE(game.Sees("80%"));
    // The percentage has arrived after 1.35 seconds but "Next" has not; it appears by 1.65
    // seconds.
    EXPECT_FALSE(game.Sees("Next"));
    game.Wait(0.3f);
    EXPECT_FALSE(game.Sees("Multiply") || game.Sees("Restart"));
    game.Press("Next");
    EXPECT_TRUE(game.Sees("LEVEL 2"));
}

TEST(RewardProgress, ACompleteSkinIsTakenOrPassedOver) {
    StateDriver game(Screens(AddSkinWindows));
    const struct {
        const char* answer;
        // The first skin to unlock is 0. "Close" passes it over for 1; taking 1 skips 2, which is
        // already unlocked, and aims at 3; taking 3 returns to 0. After that none is left, and one
        // more turn changes neither number.
        int unlocked, target;
    } turns[] = {{"Close", 1, 1}, {"Take", 2, 3}, {"Take", 3, 0}, {"Take", 4, -1}, {"Take", 4, -1}};
    for (int level = 1; const auto& [answer, unlocked, target] : turns) {
        Win(110);
        game.Wait(0.6f);
        // 110 percent was granted, but the text stops at 100%.
        EXPECT_EQ(Window::Get<RewardProgressWindow>()->progressText->text(), "100%");
        game.Press(answer);
        game.Step();
        EXPECT_EQ(game.progressSkins().unlockedSkinsCount(), unlocked);
        EXPECT_EQ(game.progressSkins().skinIndToUnlock(), target);
        EXPECT_TRUE(game.Sees(fmt::format("LEVEL {}", ++level)));
    }
}

TEST(RewardProgress, GrantsWaitTheirTurnAndSurviveAnInterruption) {
    StateDriver game(Screens(AddSkinWindows));
    Win(5);
    game.Step(5);
    // Closes the window in the middle of its animation; the 5 percent already won must survive
    // this.
    Windows::CloseAll();
    Win(5);
    // Calls the handler directly instead of pressing the button, which the window may not be
    // showing.
    Window::Get<RewardProgressWindow>()->OnMultiplyRewardPressed();
    // The two wins make 5 + 5 = 10, and the extra reward is not in yet. It follows while the
    // window plays and brings the total to 30.
    EXPECT_EQ(game.progressSkins().percents(), 10);
    game.Wait(2);
    EXPECT_TRUE(game.Sees("30%"));
    EXPECT_TRUE(game.CanPress("Next"));
}

}  // namespace
}  // namespace VelmarTools::ECSGame
