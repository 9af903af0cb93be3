#pragma once

#include "debug/items/DebugPanelItemView.h"

namespace VelmarTools::UI {
class TabView;
}

namespace VelmarTools::DebugTools {

class ConfigEditorFromBehaviour;

/// The balance editor: a page for each config that exists when it is first shown.
class ConfigDebugView : public VMTModuleDebugPanel {
public:
    static inline Ref<ConfigDebugView> instance;

    Ref<Button> tabButtonPrefab;
    Ref<ConfigEditorFromBehaviour> tabPrefab;
    Ref<TabView> tabsView;
    Ref<Node> tabsParent;
    std::vector<Ref<ConfigEditorFromBehaviour>> configEditors;

    std::string tab() const override { return "Config"; }
    std::string module() const override { return "DEBUG_CONFIG"; }
    bool wholeTab() const override { return true; }

    void UpdateView();
    void UpdateConfigValuesView();

protected:
    void OnCreate() override;
    /// Other tabs write to the configs too.
    void OnEnablePlaying() override { UpdateConfigValuesView(); }
};

}  // namespace VelmarTools::DebugTools
