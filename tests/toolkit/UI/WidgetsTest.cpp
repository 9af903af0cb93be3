/*
 * Drives switches, radio buttons, tabs and a multiplier button with simulated presses and checks
 * both what the player sees and what the callbacks report. Widgets that need wiring are assembled
 * on a detached shelf and then moved to the screen in one go, so they start with their references
 * set. Tabs and the multiplier are built on the screen directly.
 */
#include "engine/core/Time.h"
#include "support/UiFixture.h"
#include "toolkit/UI/widgets/MultiplierButtonView.h"
#include "toolkit/UI/widgets/RadioButtons.h"
#include "toolkit/UI/widgets/TabView.h"
#include "toolkit/UI/widgets/ToggleView.h"
#include "toolkit/UI/widgets/VMTButton.h"
#include "toolkit/haptics/Haptic.h"

namespace VelmarTools {
namespace {

using testing::ElementsAre;

struct Widgets : UiFixture {
    // Wires a switch with a button and one node for each state. Callers space the switches 200
    // apart at a height of 100, so a press meets only one of them.
    template <class T>
    T& AddSwitch(const std::string& name, float y) {
        auto& view = CreateUi<T>(shelf, name, {200, 100}, {0, y});
        view.button = AddButton(view.node(), name);
        view.onParent = CreateRect(view.node(), name + " on").node();
        view.offParent = CreateRect(view.node(), name + " off").node();
        view.onValueChanged.Subscribe(view, [this](bool on) { reported.push_back(on); });
        return view;
    }

    void Show() { shelf.SetParent(&screen, Keep::LocalPose); }

    // Holds switch values as 0 or 1 and radio indices alike, in the order reported.
    std::vector<int> reported;
    Node& shelf = RectOf(Node::CreateTemplate("Panel")).node();
};

TEST_F(Widgets, SwitchesShowTheValueAsItReadsBack) {
    // The device is described before the switches are shown, since vibration depends on what it
    // can do.
    Device::facts().kind = DeviceKind::Android;
    Device::facts().hasVibrator = true;
    AddSwitch<HighFPSSettingsView>("Smooth", 0);
    AddSwitch<MusicSettingsView>("Music", 200);
    AddSwitch<HapticSettingsView>("Haptics", 400);
    AddButton(shelf, "Buzz", {0, 600}).node().Add<VMTButton>().haptic = true;
    Show();
    EXPECT_TRUE(game.Sees("Smooth on") && !game.Sees("Smooth off"));

    // "Smooth" and "Music" start on and "Haptics" starts off, hence false, false, true. The first
    // "Buzz" comes while haptics are off and the last after they are on; a single vibration is
    // expected in all.
    for (const char* name : {"Buzz", "Smooth", "Music", "Haptics", "Buzz"}) game.Press(name);
    EXPECT_THAT(reported, ElementsAre(false, false, true));
    EXPECT_TRUE(game.Sees("Smooth off") && game.Sees("Music off") && game.Sees("Haptics on"));
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_THAT(Device::recentVibrations(), ElementsAre(50));
}

TEST_F(Widgets, RadioButtonsReportOnlyThePlayersChanges) {
    auto& radio = shelf.Add<RadioButtons>();
    for (int i = 0; i < 3; ++i) {
        Node& node = CreateUi<Image>(shelf, std::to_string(i), {90, 90}, {100 * i, 0}).node();
        // All three toggles start on, which the group must clear when it is shown, without
        // reporting it.
        radio.toggles.emplace_back(node.Add<Toggle>())->setIsOn(true);
    }
    radio.onToggleIndChanged.Subscribe(radio, [&](int index) { reported.push_back(index); });
    const auto states = [&] {
        return std::vector{radio.toggles[0]->isOn(), radio.toggles[1]->isOn(),
                           radio.toggles[2]->isOn()};
    };
    Show();
    EXPECT_THAT(states(), ElementsAre(false, false, false));

    // A choice made in code stays unreported. Pressing "2" then reports 2, and pressing it again
    // clears the choice and reports -1.
    radio.setOnToggleInd(1);
    game.Press("2");
    EXPECT_THAT(states(), ElementsAre(false, false, true));
    game.Press("2");
    EXPECT_THAT(reported, ElementsAre(2, -1));
}

TEST_F(Widgets, TabsShareOutTheirButtonsAndSwitchPages) {
    auto& view = screen.Add<TabView>();
    for (const float y : {800.f, 700.f}) {
        view.tabButtonLines.emplace_back(CreateUi<RowLayout>(screen, "Line", {1000, 100}, {0, y}));
    }
    auto& prefab = AddButton(shelf, "Tab");
    CreateUi<Label>(prefab.node(), "Text");
    const auto addTab = [&](const char* name) {
        view.AddTab(name, CreateRect(screen, "Page").node(), prefab);
    };
    // Joins the first letters of the button names on a line, so "DTabButton" counts as D.
    const auto buttonsOn = [&](int line) {
        std::string letters;
        for (Node* node : view.tabButtonLines[line]->node().children()) letters += node->name[0];
        return letters;
    };

    addTab("Old");
    // Cleared in the same frame in which the tab was added; nothing of "Old" may remain in the
    // lines.
    view.Clear();
    for (const char* name : {"A", "B", "C", "D", "E"}) addTab(name);
    game.Press("DTabButton");
    // Five tabs on two lines split into three and two, the earlier line taking the extra one.
    EXPECT_EQ(buttonsOn(0) + "/" + buttonsOn(1), "ABC/DE");
    EXPECT_TRUE(view.tabs[3]->active() && !view.tabs[0]->active());
    EXPECT_FALSE(game.CanPress("DTabButton"));
}

TEST_F(Widgets, AMultiplierStaysUntilItsWayOutHasPlayed) {
    auto& view = CreateUi<MultiplierButtonView>(screen, "Boost");
    // One clip of 0.5 s serves both directions; the states differ only in name and trigger.
    const auto clip = std::make_shared<AnimationClip>(AnimationClip{.length = 0.5f});
    view.deactivationClip = clip;
    view.animator = view.node().Add<Animator>();
    view.animator->states = {{"Out", clip, "deactivate"}, {"In", clip, "activate"}};
    view.multiplier = CreateUi<Label>(view.node(), "Text");
    view.remainingTimeFill = CreateUi<Image>(view.node(), "Time");

    // The total time is zero here, so a plain ratio would not be finite. The multiplier 2.5 is
    // shown as "x2".
    view.UpdateView(true, 2.5, 0, 0);
    EXPECT_TRUE(game.Sees("x2") && std::isfinite(view.remainingTimeFill->fillAmount));
    view.UpdateView(false, 1, 0, 0);
    game.Wait(0.4f);
    // Shown again 0.4 s into the way out. The next wait passes the moment when that clip would
    // have ended, so a hide left pending would show up. The fill is 1 / 4 = 0.25.
    view.UpdateView(true, 3, 1, 4);
    game.Wait(0.4f);
    EXPECT_EQ(view.animator->currentState()->name, "In");
    EXPECT_EQ(view.remainingTimeFill->fillAmount, 0.25f);

    view.UpdateView(false, 1, 0, 0);
    game.Wait(0.4f);
    // After 0.4 s the view still shows its old multiplier; at 0.6 s the clip is over and the view
    // is inactive.
    EXPECT_TRUE(game.Sees("x3"));
    game.Wait(0.2f);
    EXPECT_FALSE(view.node().active());
}

}  // namespace
}  // namespace VelmarTools
