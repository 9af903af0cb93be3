/*
 * Builds the pages of the balance editor and redraws them on request. Creation publishes
 * `instance` and fills the tab view with one page per config; after that, `UpdateConfigValuesView`
 * goes through the kept editors without making new rows. An import uses `instance` to refresh the
 * values on screen.
 */
#include "debug/balance/ConfigDebugView.h"

#include "debug/balance/DebugPanelConfigEditor.h"
#include "debug/panel/DebugPanelTabView.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/UI/layout/FillParentRect.h"
#include "toolkit/UI/widgets/TabView.h"
#include "toolkit/scene/Hierarchy.h"
#include "toolkit/settings/BalanceSettings.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::DebugTools {

void ConfigDebugView::OnCreate() {
    VMTModuleDebugPanel::OnCreate();
    instance = this;
    UpdateView();
}

void ConfigDebugView::UpdateView() {
    Utils::DestroyChildren(*tabsParent);
    tabsView->Clear();
    configEditors.clear();

    std::vector<Ref<BalanceSettings>> configs = BalanceSettings::instances();
    // Configs whose nodes share a name keep the order of `instances()`, as the sort is stable.
    std::ranges::stable_sort(configs, [](const auto& a, const auto& b) {
        return StringUtils::CompareTexts(a->node().name, b->node().name) < 0;
    });
    for (const Ref<BalanceSettings>& config : configs) {
        auto& page = Instantiate(*tabPrefab, tabsParent.get());
        FillParentRect::Fill(RectOf(page.node()));
        tabsView->AddTab(config->tabName(), page.node(), *tabButtonPrefab);
        // This makes the page's rows anew, in place of any from its creation.
        page.SetConfig(*config);
        configEditors.emplace_back(page);
    }
    tabsView->SetShownTab(tabsView->startTabInd);
    LanscapeDebugPanelView::Init(node());
}

void ConfigDebugView::UpdateConfigValuesView() {
    for (const auto& editor : configEditors) editor->Show();
}

}  // namespace VelmarTools::DebugTools
