/*
 * Puts the debug tools over a finished main scene. BuildDebugTools first marks parts of the game's
 * own screens and adds a win button to the level screen, then fills a shelf of templates and
 * builds the canvases that use them: play and pause, touch markers and the panel. The shelf holds
 * what is to be copied at run time, such as tab buttons, pages and rings; the live nodes go under
 * the holder. The frame-rate overlay is built on its own and does not need the rest.
 */
#include "content/debug/DebugTools.h"

#include "content/debug/Items.h"
#include "content/ui/Pictures.h"
#include "debug/game/BrovaDebugPrefsHandler.h"
#include "debug/hiding/NamedSwitches.h"
#include "debug/panel/DebugPanel.h"
#include "debug/panel/DebugPanelSettings.h"
#include "debug/panel/DebugPanelTabView.h"
#include "debug/panel/PasswordView.h"
#include "debug/panel/TimeControls.h"
#include "debug/performance/PerformanceStats.h"
#include "game/widgets/LevelScreenViews.h"
#include "toolkit/UI/layout/NotchRects.h"
#include "toolkit/UI/widgets/TabView.h"
#include "toolkit/input/TouchView.h"
#include "toolkit/input/TouchesView.h"

namespace Brova::Content {

namespace {

using namespace Debug;

/// Under the loading screen and the publisher's cards, over all else.
constexpr int overlayLayer = layers::loading - 3;
constexpr int panelLayer = layers::loading - 2;
// Touches lie over the panel, so they show while it is open; the play and pause buttons and the
// frame rate lie under it.
constexpr int touchLayer = layers::loading - 1;

constexpr float sideMargin = 24;

// Fills the list in the shared settings object, which outlives this call; clearing it first keeps
// a second build from doubling the items. The list runs in the order of the loop: game state,
// common, tools, game.
void RegisterItems(Node& shelf) {
    Items& items = DebugPanelSettings::instance().itemViews;
    items.clear();
    const Items tools{BuildConfigItem(shelf), BuildLogsItem(shelf), BuildPerformanceItem(shelf),
                      BuildHidingItem(shelf)};
    for (const Items& group :
         {BuildGameStateItems(shelf), BuildCommonItems(shelf), tools, BuildGameItems(shelf)}) {
        items.insert(items.end(), group.begin(), group.end());
    }
}

DebugPanelTabView& TabPage(Node& shelf) {
    auto& page = CreateUi<DebugPanelTabView>(shelf, "Page");
    RectOf(page.node()).Stretch();
    // The outer sheet for a tab with several items; the next line stores the scrolling list inside
    // it. A single item gets a sheet without scrolling.
    page.multipleItemsParentObject = Sheet(page, "Several");
    page.multipleItemsParentTransform = Page(*page.multipleItemsParentObject);
    page.singleItemParent = Sheet(page, "Single");

    Label& header = Heading(shelf, "");
    // The heading is made on the shelf and not in the page, because it is a template in its own
    // right.
    page.headerPrefab = header.node().Add<DebugPanelItemHeader>();
    page.headerPrefab->header = header;
    return page;
}

// Covers the whole menu and starts switched off. The keys are laid out like a telephone's, around
// the middle of the screen.
PasswordView& AddPinPad(Node& screen) {
    auto& cover = CreateUi<Image>(screen, "PinPad");
    cover.rectTransform().Stretch();
    cover.color = backdrop.WithAlpha(0.96f);
    cover.node().SetActive(false);
    auto& pad = cover.node().Add<PasswordView>();

    const auto title = [&](std::string text, float y, Color color) -> Label& {
        Label& label = Text(cover.node(), std::move(text), 64, color);
        label.style.align = TextAlign::Center;
        label.rectTransform().Place(Vec2(0.5f), {0, y}, {800, 90});
        return label;
    };
    title("Enter the PIN", 460, chalk);
    pad.progress = title("", 350, accent);
    for (int digit = 0; digit < 10; ++digit) {
        // Digits 1 to 9 fill cells 0 to 8 and 0 takes cell 10, the middle of the fourth row. So 1
        // lands at (-240, 190), 5 at (0, 0) and 0 at (0, -380).
        const int cell = digit == 0 ? 10 : digit - 1;
        Button& key = PushButton(cover.node(), std::to_string(digit));
        key.node().name = fmt::format("Digit {}", digit);
        key.node().FindInChildren<Label>()->style.size = 72;
        key.rectTransform().Place(Vec2(0.5f), Vec2(cell % 3 - 1, 1 - cell / 3) * Vec2(240, 190),
                                  {220, 170});
        // The loop runs from 0 to 9, so a button's index in the list is its digit.
        pad.digitButtons.emplace_back(key);
    }
    return pad;
}

// The DebugPanel component sits on a node above the canvas, so it stays active while the menu
// itself is switched off.
void AddPanel(Node& parent, Node& shelf) {
    auto& panel = parent.AddChild("DebugPanel").Add<DebugPanel>();
    Node& screen = Canvas::Create("DebugMenu", panelLayer, &panel.node()).node();
    screen.SetActive(false);
    screen.Add<Image>().color = backdrop;
    panel.debugMenuParent = screen;

    Node& body = Stack(screen, "Body", 20);
    RectOf(body).Stretch();
    body.Get<ColumnLayout>().padding = {sideMargin, sideMargin, sideMargin, bannerHeight + gap};
    auto& safeRect = body.Add<SafeRect>();
    body.Add<LanscapeDebugPanelView>().safeRect = safeRect;

    Node& bar = Debug::Line(body);
    Name(bar, "Debug").style.size = 52;
    panel.closeButton = PushButton(bar, "Back to the game");
    // The title beside it keeps a flexible width and takes the rest of the bar.
    FixWidth(panel.closeButton->node(), 400);

    panel.tabView = TabStrip(body, 3);
    panel.tabButtonPrefab = TabButton(shelf);
    panel.tabPrefab = TabPage(shelf);
    auto& rule = CreateUi<Image>(body, "Rule");
    rule.color = well;
    FixHeight(rule.node(), 6);
    // Takes the height that the bar, the tabs and the rule leave, so it shrinks when the tabs need
    // more lines.
    panel.tabsParent = Remainder(body, "Pages");
    // Added after the body, so that it is drawn over it.
    panel.passwordView = AddPinPad(screen);
}

// Both discs are made at the same spot, one to resume and one to pause, and PlayPauseView gets a
// reference to each.
void AddPlayPause(Node& parent) {
    Canvas& canvas = Canvas::Create("PlayPause", overlayLayer, &parent);
    auto& view = canvas.node().Add<PlayPauseView>();
    view.parent = Box(SafeArea(canvas), "Buttons", TopLeft(60, 340), Vec2(76));
    const auto disc = [&](std::string name, void (PlayPauseView::*onPressed)()) -> Node& {
        Image& face = Picture(*view.parent, "controls/circle", {}, Vec2(76));
        face.node().name = std::move(name);
        face.color = backdrop.WithAlpha(0.55f);
        // The disc itself has to catch the touch for its button to be pressed.
        face.raycastTarget = true;
        face.node().Add<Button>().onClick.Bind(view, onPressed);
        return face.node();
    };
    view.playParent = disc("Resume time", &PlayPauseView::OnPlayPressed);
    Icon(*view.playParent, "play", Center(2), 48);
    view.pauseParent = disc("Pause time", &PlayPauseView::OnPausePressed);
    // Two bars 10 wide with centres 18 apart, which leaves a gap of 8 between them.
    for (const float x : {-9.f, 9.f}) CreateUi<Image>(*view.pauseParent, "Bar", {10, 32}, {x, 0});

    // For "freeze": the space bar is taken, as it skips a level.
    canvas.node().Add<DebugStopTime>().button = Key::F;
}

void AddTouchMarkers(Node& parent, Node& shelf) {
    Image& ring = Picture(shelf, "controls/ring", {}, Vec2(120));
    ring.color = accent;
    Canvas& canvas = Canvas::Create("Touches", touchLayer, &parent);
    // The ring stays on the shelf as a template, and the sheet on the canvas holds the view that
    // refers to it.
    Sheet(canvas, "Markers").Add<TouchesView>().prefab = ring.node().Add<TouchView>();
}

// Hangs on the level screen and not on the debug tools, so it hides together with that screen.
void AddWinButton(Node& levelScreen) {
    Button& button = PushButton(levelScreen, "Win now");
    button.rectTransform().Place({0, 1}, {130, -450}, {212, lineHeight});
    button.node().Add<BrovaWinButton>();
}

}  // namespace

// Needs the three named canvases and the game view to be in the holder already, so it must run
// after they are built.
void BuildDebugTools(Node& holder) {
    for (const char* canvas : {"LevelScreen", "Screens", "TopBar"}) {
        // The three canvases get the same name, to go by one entry in the hiding tool.
        Ref(holder.FindChild(canvas))->Add<DisablableSceneObject>().nameOverride = "Interface";
    }
    // The game view may be switched off at this point, so the search has to include inactive
    // nodes.
    AddWinButton(*holder.FindInChildren<BrovaCoreGameView>(Inactive::Include)->shownParent);

    Node& shelf = Node::CreateTemplate("DebugTemplates");
    RegisterItems(shelf);

    Node& tools = holder.AddChild("DebugTools");
    tools.Add<BrovaDebugPrefsHandler>();
    tools.Add<BrovaResetHandler>();
    AddPlayPause(tools);
    AddTouchMarkers(tools, shelf);
    AddPanel(tools, shelf);
}

// Returns the canvas node, which the caller switches on to show the figure. ShowFPS holds the
// label that it writes to.
Node& BuildFrameRateOverlay(Node& holder) {
    Canvas& canvas = Canvas::Create("FrameRate", overlayLayer, &holder);
    canvas.node().SetActive(false);
    Image& tag = Pill(SafeArea(canvas), Top(30), {200, 52}, backdrop.WithAlpha(0.7f));
    Label& figure = Text(tag.node());
    figure.style.align = TextAlign::Center;
    figure.rectTransform().Stretch();
    tag.node().Add<ShowFPS>().text._text = figure;
    return canvas.node();
}

}  // namespace Brova::Content
