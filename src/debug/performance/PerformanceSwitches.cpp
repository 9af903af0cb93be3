/*
 * Lets a tester switch off cameras, canvases, game scripts or the game's own running, to see what
 * each costs, and can lengthen frames on purpose. The camera and canvas switches share one flow: a
 * subclass collects components, the base lists them in a selector, and its toggle acts on the
 * chosen one before the list is collected again. The script switch remembers what it disabled, so
 * that only those scripts are enabled later.
 */
#include "debug/performance/PerformanceSwitches.h"

#include <thread>

#include "debug/panel/DebugPanel.h"
#include "engine/core/FullTypeName.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "toolkit/ECSGame/root/GameRoot.h"

namespace VelmarTools::DebugTools {

namespace {

// Tells by the namespace in the type's name. Leaving out the engine's components and the debug
// tools keeps drawing, input and these switches working while game scripts are off.
bool IsGameScript(const Component& component) {
    const std::string type = FullTypeName(typeid(component));
    return !type.starts_with("Engine::") && !type.starts_with("VelmarTools::DebugTools::");
}

}  // namespace

void DebugComponentSwitch::OnCreate() {
    selector->onValueChanged.Subscribe(*this, [this](int) { UpdateView(); });
    selectedOn->onValueChanged.Subscribe(*this, &DebugComponentSwitch::OnEnabledChanged);
}

Component* DebugComponentSwitch::selected() const {
    // Null when the list is shorter than the selector's value, as it is when empty, or when the
    // component is gone; callers must check.
    return selector->value() < std::ssize(listed_) ? listed_[selector->value()].get() : nullptr;
}

void DebugComponentSwitch::UpdateView() {
    // The list and the options are rebuilt together and in the same order, as the selector's value
    // indexes both.
    listed_ = Collect();
    std::vector<std::string> options;
    std::size_t enabled = 0;
    for (const Ref<Component>& component : listed_) {
        options.push_back(component->node().name + (component->isRunning() ? " on" : " off"));
        enabled += component->isRunning();
    }
    // A shorter list may leave the old choice out of range. Notifying here would call `UpdateView`
    // again from within itself.
    if (selector->value() >= std::ssize(options)) selector->SetValueWithoutNotify(0);
    selector->setOptions(std::move(options));
    status->setText(Status(listed_.size(), enabled));

    const Component* chosen = selected();
    // Only mirrors the state; with a notification it would run `OnEnabledChanged` and switch the
    // component's node.
    selectedOn->SetIsOnWithoutNotify(chosen && chosen->isRunning());
    // A node that contains this view cannot be switched, since turning it off would take the
    // toggle away with it.
    selectedOn->interactable = chosen && !node().IsWithin(chosen->node());
}

void DebugComponentSwitch::OnEnabledChanged(bool on) {
    if (Component* chosen = selected()) {
        chosen->setEnabled(on);
        chosen->node().SetActive(on);
    }
    // Reads the real state back: under an inactive parent the component still does not run, and
    // the toggle returns to off.
    UpdateView();
}

std::vector<Ref<Component>> DebugCamerasPerformance::Collect() const {
    // Inactive ones are included, or a camera switched off here would leave the list and could not
    // be switched on again.
    const auto cams = Scene::current().FindAll<Camera>(Inactive::Include);
    return {cams.begin(), cams.end()};
}

std::string DebugCamerasPerformance::Status(std::size_t count, std::size_t enabled) const {
    return fmt::format("{0} cameras, {1} enabled", count, enabled);
}

std::vector<Ref<Component>> DebugCanvasPerformance::Collect() const {
    auto canvases = Scene::current().FindAll<Canvas>(Inactive::Include);
    // Keeps root canvases only, without those about to be destroyed or named like "ItemTemplate".
    std::erase_if(canvases, [](const Canvas* canvas) {
        const Node& node = canvas->node();
        return !canvas->isRoot() || node.isDoomed() ||
               node.name.find("Template") != std::string::npos;
    });
    return {canvases.begin(), canvases.end()};
}

std::string DebugCanvasPerformance::Status(std::size_t count, std::size_t enabled) const {
    return fmt::format("{0} canvases, {1} enabled", count, enabled);
}

void DebugControllersPerformance::OnCreate() {
    enableButton->node().SetActive(false);
    enableButton->onClick.Subscribe(*this, [this] { SetRunning(true); });
    disableButton->onClick.Subscribe(*this, [this] { SetRunning(false); });
}

void DebugControllersPerformance::SetRunning(bool running) {
    // Without a game root the press does nothing, and the buttons keep their state.
    if (!GameRoot::instance) return;
    GameRoot::instance->runningType = running ? GameRunningType::Auto : GameRunningType::Manual;
    enableButton->node().SetActive(!running);
    disableButton->node().SetActive(running);
}

void DebugBehavioursPerformance::OnCreate() {
    enableButton->onClick.Subscribe(*this, &DebugBehavioursPerformance::EnableAll);
    disableButton->onClick.Subscribe(*this, &DebugBehavioursPerformance::DisableAll);
    UpdateButtons();
}

void DebugBehavioursPerformance::DisableAll() {
    const auto* panel = node().FindInParents<DebugPanel>();
    for (Component* component : Scene::current().FindAll<Component>(Inactive::Include)) {
        const bool inPanel = panel && component->node().IsWithin(panel->node());
        // Scripts that are already off are not recorded, so `EnableAll` will not turn them on.
        if (component->enabled() && !inPanel && IsGameScript(*component))
            disabled.emplace_back(component);
    }
    // Disabling waits until the search is over, because a script's own reaction may disable or
    // destroy others. Those disabled that way are still recorded, and destroyed ones are skipped.
    for (const Ref<Component>& script : disabled) {
        if (script) script->setEnabled(false);
    }
    UpdateButtons();
}

void DebugBehavioursPerformance::EnableAll() {
    // Empties the list before the first script is enabled, so a second press has nothing to
    // repeat.
    for (const Ref<Component>& script : std::exchange(disabled, {})) {
        if (script) script->setEnabled(true);
    }
    UpdateButtons();
}

void DebugBehavioursPerformance::UpdateButtons() {
    enableButton->node().SetActive(!behavioursEnabled());
    disableButton->node().SetActive(behavioursEnabled());
}

void DebugSleeps::setSleepMS(int milliseconds) {
    *sleepMS_ = milliseconds;
    // The node is created at the first positive value and then reused; setting 0 leaves it in
    // place, doing nothing.
    if (milliseconds > 0 && !instance) Node::Create("DebugSleeps").Add<DebugSleeps>();
}

void DebugSleeps::OnFrame() {
    // Blocks the thread that runs the frame, so a value of 20 makes each frame's work at least 20
    // ms longer.
    if (sleepMS() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMS()));
}

}  // namespace VelmarTools::DebugTools
