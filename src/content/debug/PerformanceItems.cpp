/*
 * Builds two debug panel items, one for performance and one for the frame rate, from widgets and
 * view components. Each helper adds a component to a node and then hands it the labels, fields and
 * buttons that it works with. The parts of the performance item are linked: the budgets view also
 * gets the frame counter made before it and the script buttons made after it. Both builders return
 * the item and leave its node on the shelf.
 */
#include "content/debug/Items.h"
#include "debug/performance/DisplayViews.h"
#include "debug/performance/PerformanceBudgetDebugView.h"
#include "debug/performance/PerformanceBudgetManager.h"
#include "debug/performance/PerformanceStats.h"
#include "debug/performance/PerformanceSwitches.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Brova::Content::Debug {

namespace {

/// A line with the current value, a field for a new one, and the button that sets it.
template <class View>
void AddSetter(Node& parent, const std::string& what) {
    auto& view = Line(parent).Add<View>();
    view.curr = Name(view.node());
    view.input = Field(view.node(), "New " + what);
    view.set = PushButton(view.node(), "Set");
    // The caption is the same "Set" for each setter, so the node's name tells them apart: "sleep"
    // gives "Set sleep" and "frame rate" gives "Set frame rate".
    view.set->node().name = "Set " + what;
    FixWidth(view.input->node(), 300);
    FixWidth(view.set->node(), 200);
}

template <class View>
void AddComponentSwitch(Node& parent, const std::string& kind) {
    auto& view = Stack(parent, kind + "Switch", 0).Add<View>();
    view.selector = Choice(view.node(), kind);
    // Takes the first label found below the view, so this has to run while the choice is the only
    // widget there: the switch added next may bring labels of its own.
    view.status = view.node().template FindInChildren<Label>();
    view.selectedOn = Switch(view.node(), kind + " enabled");
}

template <class View>
View& AddStopButtons(Node& line, const std::string& what) {
    auto& view = Line(line).Add<View>();
    view.disableButton = PushButton(view.node(), "Disable " + what);
    view.enableButton = PushButton(view.node(), "Enable " + what);
    view.enableButton->node().template Get<Image>().color = accent;
    return view;
}

void AddSimulatedCoin(Node& shelf) {
    Node& coin = shelf.AddChild("Coin");
    auto& picture = coin.Add<SpriteRenderer>();
    picture.sprite = LoadSprite("ui/icons/coin");
    picture.sortingOrder = 1000;
    auto& tracked = coin.Add<PerformancePrefab>();
    tracked.templateName = coin.name;
    // Assigning a new list replaces the old one, so building the panel again leaves a single coin
    // in it rather than one for each build.
    DebugPerformanceSettings::instance().performancePrefabsForSimulation = {tracked};
}

PerformanceBudgetDebugView& AddBudgets(Node& parent) {
    using View = PerformanceBudgetDebugView;
    auto& view = Stack(parent, "Budgets").Add<View>();
    view.stateLabel = Text(view.node(), "", 32);

    Node& count = Line(view.node());
    view.templateNameInput = Field(count, "Simulated template", "Coin or CPU");
    view.simulatedCountInput = Field(count, "Simulated count", "count");
    PushButton(count, "Simulate").onClick.Bind(view, &View::OnApplySimulatedCountPressed);

    Node& distance = Line(view.node());
    view.simulatedDistanceInput = Field(distance, "Simulated distance", "distance");
    PushButton(distance, "Set distance").onClick.Bind(view, &View::OnApplySimulatedPrefabsDist);
    PushButton(distance, "Fill budgets").onClick.Bind(view, &View::OnSimulateAllBudgetPrefabs);
    // The setting is read once, while the panel is built. Changing it later neither adds nor
    // removes this notice.
    if (!DebugPerformanceSettings::instance().performanceBudgetTracking) {
        Text(view.node(), "CPU load and budget checks are off: see performanceBudgetTracking.", 28,
             dimChalk);
    }
    return view;
}

void AddDisplay(Node& page) {
    Node& size = Line(page);
    Name(size, "Drawn at");
    // Of the two labels on this line, the first is a fixed caption and the second is handed to the
    // component.
    size.Add<DebugShowResolution>().text = Name(size);
    page.Add<ResolutonView>().view = Choice(page, "Resolution");
    page.Add<ResolutionsDropdown>().dropdown = Choice(page, "Window size");
    page.Add<VSyncView>().view = Choice(page, "Vertical sync");
}

}  // namespace

DebugPanelItemView& BuildPerformanceItem(Node& shelf) {
    AddSimulatedCoin(shelf);
    auto& item = CreateUi<PerformanceDebugView>(shelf, "Performance");
    Node& page = Page(item.node());

    auto& fps = page.Add<ShowFPS>();
    fps.text._text = Text(page, "", 44, accent);
    page.Add<PerformanceStatsView>().text._text = Text(page, "", 30);

    Heading(page, "Budgets");
    auto& budgets = AddBudgets(page);
    budgets.fps = fps;

    Heading(page, "Display");
    AddDisplay(page);

    Heading(page, "Switches");
    AddComponentSwitch<DebugCamerasPerformance>(page, "Camera");
    AddComponentSwitch<DebugCanvasPerformance>(page, "Canvas");
    Node& stops = Line(page);
    AddStopButtons<DebugControllersPerformance>(stops, "controllers");
    // Of the two pairs of buttons only this one is passed on to the budgets view, so
    // `budgets.scripts` is not set until this line has run.
    budgets.scripts = AddStopButtons<DebugBehavioursPerformance>(stops, "all scripts");
    AddSetter<DebugSleepsView>(page, "sleep");
    return item;
}

DebugPanelItemView& BuildFrameRateItem(Node& shelf) {
    auto& item = Stack(shelf, "FrameRate").Add<TargetFrameRateDebugView>();
    AddSetter<TargetFrameRateView>(item.node(), "frame rate");
    return item;
}

}  // namespace Brova::Content::Debug
