#pragma once

#include <vector>

#include "toolkit/ECSGame/skins/ScrollArrowsView.h"
#include "toolkit/ECSGame/skins/SkinsTabView.h"
#include "toolkit/UI/windows/Window.h"

namespace VelmarTools::ECSGame {

/// The skin shop. It has room for a tab per family, and offers the money skins alone.
class SkinsWindow : public Window {
public:
    Ref<Label> header;
    Ref<Label> hint;               ///< Optional.
    Ref<ScrollView> scrollRect;    ///< Optional; its position picks the tab.
    Ref<ScrollArrowsView> scroll;  ///< Optional.
    Ref<MoneySkinTabView> moneyTab;
    Ref<ProgressSkinTabView> progressTab;  ///< Optional.

    static void Show() { Window::Show<SkinsWindow>(); }

    int activeTabIndex() const { return activeTabIndex_; }
    Ref<SkinsTabView> activeTab() const;

    virtual void UpdateView();
    /// Leads to the main menu.
    void OnClosePressed() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<Ref<SkinsTabView>> tabs_;
    int activeTabIndex_ = 0;
};

}  // namespace VelmarTools::ECSGame
