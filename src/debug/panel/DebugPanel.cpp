/*
 * Opens and closes the debug panel, pauses the game meanwhile and builds the tabs from the
 * templates in DebugPanelSettings. Each frame UpdateOpening looks for quick taps in the corner and
 * toggles the panel through setShown; Open may show the PIN pad, whose answer comes back to
 * OnPasswordEntered. OnCreate first brings the panel to a known closed state, then opens it if the
 * settings ask for that, and makes the tabs last.
 */
#include "debug/panel/DebugPanel.h"

#include <algorithm>

#include "debug/items/DebugPanelItemView.h"
#include "debug/panel/DebugPanelSettings.h"
#include "debug/panel/DebugPanelTabView.h"
#include "debug/panel/PasswordView.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "toolkit/UI/ViewLists.h"
#include "toolkit/UI/widgets/TabView.h"
#include "toolkit/build/BuildMode.h"
#include "toolkit/time/GameTime.h"

namespace VelmarTools::DebugTools {

namespace {

constexpr double cornerShare = 0.15;
constexpr float recentSeconds = 0.1f;

struct Tab {
    std::string name;
    std::vector<Ref<DebugPanelItemView>> items;

    float sortKey() const {
        // Needs at least one item, which RegisterItems ensures by adding one to each tab it makes.
        // The minus reverses the ascending sort: tabs whose lowest priorities are 2 and 5 get -2
        // and -5, so the tab with 5 comes first.
        return -std::ranges::min(items, {}, &DebugPanelItemView::sortPriority)->sortPriority();
    }
};

bool IsInCorner(Vec2 point) {
    // On a 1000 by 2000 screen this means x below 150 and y above 1700.
    return point.x < float(cornerShare * Screen::width()) &&
           point.y > float((1 - cornerShare) * Screen::height());
}

std::vector<Tab> RegisterItems() {
    const DebugPanelSettings& settings = DebugPanelSettings::instance();
    std::vector<Tab> tabs;
    for (const Ref<DebugPanelItemView>& item : settings.itemViews) {
        if (!item) continue;
        const DebugItemPlace place = item->whereToShow();
        if (std::ranges::count(settings.disabledModules, place.module) > 0) continue;
        auto tab = std::ranges::find(tabs, place.tab, &Tab::name);
        if (tab == tabs.end()) tab = tabs.insert(tab, {place.tab, {}});
        tab->items.push_back(item);
        item->OnDebugPanelAwake();
    }
    std::ranges::stable_sort(tabs, {}, &Tab::sortKey);
    return tabs;
}

}  // namespace

int DebugPanel::presses() {
    return DebugPanelSettings::instance().openPanelPresses;
}

float DebugPanel::pressesDuration() {
    return DebugPanelSettings::instance().openPanelPressDuration;
}

bool DebugPanel::startsShown() {
    return DebugPanelSettings::instance().startsShown;
}

bool DebugPanel::asksForPassword() {
    return !BuildMode::develop() && DebugPanelSettings::instance().passwordIfNotDevelop &&
           !*passwordPassed;
}

void DebugPanel::setShown(bool show) {
    show ? Open() : Close();
}

bool DebugPanel::shownRecently() const {
    return shown() || Time::realTime() - lastClosingTime < recentSeconds;
}

void DebugPanel::Open() {
    const bool locked = asksForPassword();
    // Without a usable PIN the pad could not be passed, so the panel stays closed and the game is
    // not paused.
    if (locked && !DebugPanelSettings::instance().password()) return;
    debugMenuParent->SetActive(true);
    Pause();
    passwordView->node().SetActive(locked);
    if (locked) passwordView->Show([this](bool correct) { OnPasswordEntered(correct); });
}

void DebugPanel::Close() {
    debugMenuParent->SetActive(false);
    UnPause();
    lastClosingTime = Time::realTime();
}

void DebugPanel::Pause() {
    // A pause that was there before is not the panel's: pausedWhenOpened remains false, and
    // closing will not lift it.
    if (GameTime::IsChangingSoft() || GameTime::paused()) return;
    pausedWhenOpened = true;
    GameTime::SetPause(true);
}

void DebugPanel::UnPause() {
    // The flag is cleared whatever follows, so a second call cannot lift a later pause that the
    // panel did not set.
    const bool ours = std::exchange(pausedWhenOpened, false);
    if (ours && !GameTime::IsChangingSoft() && GameTime::paused()) GameTime::Unpause();
}

void DebugPanel::OnPasswordEntered(bool passwordCorrect) {
    if (!passwordCorrect) return Close();
    *passwordPassed = true;
}

void DebugPanel::UpdateOpening() {
    if (!Input::pointerReleased() || !IsInCorner(Input::pointerPosition())) return;
    const float now = Time::realTime();
    const int needed = std::max(presses(), 1);
    pressTimes.push_back(now);
    while (std::ssize(pressTimes) > needed) pressTimes.erase(pressTimes.begin());
    // Checks the oldest of the kept presses. With 3 presses in 2 seconds, releases at 10, 11 and
    // 12.5 fail because 10 is not above 10.5; one more at 12.9 pushes out the 10, and 11 is above
    // 10.9, so the panel toggles.
    if (std::ssize(pressTimes) < needed || pressTimes.front() <= now - pressesDuration()) return;
    // Starts the count afresh, or the very next tap could toggle the panel back.
    pressTimes.clear();
    setShown(!shown());
}

void DebugPanel::InitTabs() {
    const std::vector<Tab> tabs = RegisterItems();

    // A page makes its items when it is first enabled, so none may be while they are set up.
    tabsParent->SetActive(false);
    Utils::UpdatePrefabsList(
        shownTabs, tabs, *tabPrefab, tabsParent.get(),
        [](const Tab& tab, DebugPanelTabView& page) { page.SetItems(tab.items); });
    for (const auto& page : shownTabs) page->node().SetActive(false);
    tabsParent->SetActive(true);

    // Relies on shownTabs holding one page per tab in the same order.
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabView->AddTab(tabs[i].name, shownTabs[i]->node(), *tabButtonPrefab);
    }
    tabView->SetShownTab(tabView->startTabInd);
}

void DebugPanel::OnCreate() {
    BehaviourHasInstance::OnCreate();
    Close();
    if (startsShown()) Open();
    if (closeButton) closeButton->onClick.Subscribe(*this, &DebugPanel::OnClosePressed);
    InitTabs();
}

void DebugPanel::OnQuit() {
    if (shown()) UnPause();
}

}  // namespace VelmarTools::DebugTools
