/*
 * Picks the active tab from the scroll position and passes the choice on to the header, the hint
 * and the tabs. `UpdateView` works on `tabs_`, which `OnCreate` fills, and runs on opening, on
 * scrolling and after a cell is pressed.
 */
#include "toolkit/ECSGame/skins/SkinsWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/ECSGame/levels/MainMenuWindow.h"
#include "toolkit/collections/Indices.h"

namespace VelmarTools::ECSGame {

void SkinsWindow::OnCreate() {
    Window::OnCreate();
    // Only a tab in this list can become active; the progress tab is left out and hidden below.
    tabs_ = {moneyTab};
    moneyTab->node().SetActive(true);
    if (progressTab) progressTab->node().SetActive(false);
    if (scroll) scroll->SetEnabled(false);
    if (scrollRect) scrollRect->onScrolled.Subscribe(*this, [this](Vec2) { UpdateView(); });
}

void SkinsWindow::OnEnable() {
    Window::OnEnable();
    UpdateView();
}

Ref<SkinsTabView> SkinsWindow::activeTab() const {
    return Utils::GetElementSafe(tabs_, activeTabIndex_);
}

void SkinsWindow::UpdateView() {
    const float position = scrollRect ? scrollRect->normalizedPosition().x : 0;
    // With one tab, position 0.8 rounds to 1 and is clamped back to index 0.
    activeTabIndex_ = Utils::ClampInd(tabs_, RoundToInt(position * float(tabs_.size())));

    const Ref<SkinsTabView> active = activeTab();
    header->setText(active ? active->TabName() : "");
    if (hint) hint->setText(active ? active->TabHint() : "");
    for (const auto& tab : tabs_) tab->SetActiveTab(tab == active);
}

void SkinsWindow::OnClosePressed() {
    Window::OnClosePressed();
    MainMenuWindow::Show();
}

}  // namespace VelmarTools::ECSGame
