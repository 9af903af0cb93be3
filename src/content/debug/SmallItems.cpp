/*
 * Assembles the smaller debug panel items and hands them out in three lists: game, game state and
 * common. Each builder makes a container on the shelf, adds the item's component to it and stores
 * the new widgets in the component's fields. No press handler is bound here, so what a button does
 * is up to the component that holds it. The list functions at the end fix the order of the items
 * in the result, which can differ from the order in which they were made.
 */
#include "content/debug/Items.h"
#include "debug/game/BrovaDebugPanelTab.h"
#include "debug/items/GameStateItems.h"
#include "debug/items/ToolkitItems.h"
#include "platform/publisher/PublisherSdk.h"

namespace Brova::Content::Debug {

namespace {

/// Gives each field a button, all on one line.
void Buttons(Node& parent, std::initializer_list<std::pair<Ref<Button>&, std::string>> buttons) {
    Node& line = Line(parent);
    // Each pair holds a reference to the caller's field, so the assignment reaches the component
    // even though the pair itself is const. A pair that held the field by value would fill a copy
    // and leave the component without its button.
    for (const auto& [field, text] : buttons) field = PushButton(line, text);
}

DebugPanelItemView& GameSwitches(Node& shelf) {
    Node& node = Stack(shelf, "Game");
    auto& item = node.Add<BrovaDebugPanelTab>();
    item.ignoreAdsToggle = Switch(node, "Ignore ads");
    item.showWinButtonTgl = Switch(node, "Show the win button");
    item.antialisingToggle = Switch(node, "Antialiasing");
    item.showFpsToggele = Switch(node, "Show the frame rate");
    item.showLogs = Switch(node, "Log the publisher's events");
    item.languageDropdown = Choice(node, "Language");

    Heading(node, "Hints");
    // The amounts are only text here. The component decides what a press adds or takes, so a
    // caption has to change together with it.
    Buttons(node, {{item.tipsButton, "Hints +3"}, {item.substractTipsButton, "Hints -3"}});
    Heading(node, "Prize wheel");
    Buttons(node, {{item.debugJackpotButton, "Jackpot (wheel open)"},
                   {item.debugFreeSpinButton, "Free spin in 5 s"}});
    Heading(node, "Screens");
    Buttons(node, {{item.useClientLevelSystemButton, "Level chooser"},
                   {item.showLeaderboardDebugButton, "Leaderboard"}});
    // Without cohorts neither the heading nor the button is made, and `abTestButton` gets nothing
    // here. Code that uses the field has to allow for that.
    if (!Platform::PublisherSdk::current().cohortNames().empty()) {
        Heading(node, "Cohort, from the next launch");
        Buttons(node, {{item.abTestButton, "Cohort"}});
    }
    return item;
}

DebugPanelItemView& BonusLevels(Node& shelf) {
    Node& node = Stack(shelf, "BonusLevels");
    auto& item = node.Add<BrovaDebugLevelsTab>();
    item.headerPrefab = Heading(node, "");
    item.headerPrefab->color = chalk;
    item.buttonPrefab = PushButton(node, "Bonus level");
    return item;
}

DebugPanelItemView& TimeSpeed(Node& shelf) {
    Node& node = Stack(shelf, "Time");
    auto& item = node.Add<GameTimeDebugView>();
    Buttons(node, {{item.xDot25, "x0.25"},
                   {item.xDot50, "x0.5"},
                   {item.x1, "x1"},
                   {item.x2, "x2"},
                   {item.x4, "x4"},
                   {item.x8, "x8"}});
    item.showPause = Switch(node, "Show the pause button");
    return item;
}

DebugPanelItemView& LevelButtons(Node& shelf) {
    auto& grid = CreateUi<GridLayout>(shelf, "Levels");
    // Cells have a fixed width, so three columns take 3 x 336 = 1008 units plus two gaps.
    grid.cellSize = {336, lineHeight};
    grid.spacing = Vec2(gap);
    grid.alignment = Alignment::TopLeft;
    auto& item = grid.node().Add<LocationsDebugView>();
    item.buttonPrefab = PushButton(grid.node(), "Level");
    item.buttonPrefab->disabledTint = accent;
    return item;
}

DebugPanelItemView& BuildModes(Node& shelf) {
    Node& node = Stack(shelf, "BuildModes");
    auto& item = node.Add<BuildModesDebugView>();
    Buttons(node, {{item.developButton, "Develop"},
                   {item.testButton, "Test"},
                   {item.releaseButton, "Release"}});
    // Adds an accent plate to a button and moves it to the front of the child list, so that the
    // caption made earlier by `PushButton` is not covered by it. It follows the button reference,
    // so it can run only after `Buttons` has filled the three fields.
    const auto highlight = [](const Ref<Button>& button) -> Node& {
        Node& plate = Plate(button->node(), accent).node();
        plate.setSiblingIndex(0);
        return plate;
    };
    item.developParent = highlight(item.developButton);
    item.testParent = highlight(item.testButton);
    item.releaseParent = highlight(item.releaseButton);
    return item;
}

DebugPanelItemView& Sharing(Node& shelf) {
    Node& line = Line(shelf, "Sharing");
    auto& item = line.Add<ShareDebugView>();
    item.sharedTitleInput = Field(line, "Shared title", "title");
    item.sharedTextInput = Field(line, "Shared text", "text");
    item.shareButton = PushButton(line, "Share");
    FixWidth(item.shareButton->node(), 200);
    return item;
}

DebugPanelItemView& Haptics(Node& shelf) {
    Node& node = Stack(shelf, "Haptics", 0);
    auto& item = node.Add<HapticsDebugView>();
    item.available = Switch(node, "Available");
    item.on = Switch(node, "Switched on");
    item.logs = Switch(node, "Log every request");
    Buttons(node, {{item.playDefault, "Default"},
                   {item.playLight, "Light"},
                   {item.playMedium, "Medium"},
                   {item.playHeavy, "Heavy"}});
    return item;
}

}  // namespace

Items BuildGameItems(Node& shelf) {
    return {GameSwitches(shelf), BonusLevels(shelf)};
}

Items BuildGameStateItems(Node& shelf) {
    auto& root = Stack(shelf, "Root").Add<GameRootDebugView>();
    Buttons(root.node(),
            {{root.resetButton, "Reset the game"}, {root.emailSaveButton, "Mail the save"}});
    auto& money = Stack(shelf, "Money").Add<PlayerMoneyDebugView>();
    Buttons(money.node(), {{money.x10, "Coins x10"}, {money.div10, "Coins /10"}});
    // The order of this list is not that of the shelf. Root and Money are already made, so the
    // shelf holds Root, Money, Time, Levels, while the result reads Root, Time, Money, Levels.
    return {root, TimeSpeed(shelf), money, LevelButtons(shelf)};
}

Items BuildCommonItems(Node& shelf) {
    auto& touches = Stack(shelf, "Touches").Add<TouchesDebugView>();
    touches.debugCursorToggle = Switch(touches.node(), "Show touches");

    auto& windows = Stack(shelf, "Windows").Add<WindowsDebugView>();
    windows.closeWindows = PushButton(windows.node(), "Close all windows");

    auto& internet = Line(shelf, "Internet").Add<InternetDebugView>();
    Name(internet.node(), "Simulated delay, seconds");
    internet.input = Field(internet.node(), "Internet delay");
    FixWidth(internet.input->node(), 260);

    // The braces are evaluated from left to right, so build modes, frame rate, sharing and haptics
    // join the shelf in that order, after the three items made above.
    return {BuildModes(shelf), BuildFrameRateItem(shelf),
            touches,           Sharing(shelf),
            Haptics(shelf),    windows,
            internet};
}

}  // namespace Brova::Content::Debug
