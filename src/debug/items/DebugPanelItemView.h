#pragma once

#include <algorithm>
#include <vector>

#include "debug/items/Bindings.h"
#include "toolkit/collections/Enums.h"

namespace VelmarTools::DebugTools {

struct DebugPanelSettings;

struct DebugItemPlace {
    std::string tab;
    std::string module;  ///< The heading above the item.
};

/// A piece of the debug panel's contents. It binds its controls in `AwakePlaying`, and they show
/// the current values whenever it is enabled. An override of a hook calls this class's first.
class DebugPanelItemView : public Component {
public:
    virtual DebugItemPlace whereToShow() const = 0;
    virtual bool wholeTab() const { return whereToShow().module.empty(); }
    /// Lower ones come first in their tab.
    virtual float sortPriority() const { return 0; }
    /// For authoring tools.
    virtual bool showInDebugPanel() const { return true; }
    /// Called on the template as the panel is created, whether or not the item is ever shown.
    virtual void OnDebugPanelAwake() {}

    static DebugPanelSettings& settings();

protected:
    void OnFrame() override { UpdatePlaying(); }
    virtual void UpdatePlaying() {}
    void OnEnable() override { OnEnablePlaying(); }
    virtual void OnEnablePlaying();
    void OnCreate() override { AwakePlaying(); }
    virtual void AwakePlaying() {}

    /// Does nothing for a button that the template leaves out.
    void OnClick(const Ref<Button>& button, Action action);
    void AddToggle(Toggle& toggle, std::function<bool()> get, std::function<void(bool)> set);
    /// `set` hears of every keystroke.
    void AddInput(TextField& input, std::function<std::string()> get,
                  std::function<void(const std::string&)> set);

    /// For int and float.
    template <class Number>
    void AddNumberInput(TextField& input, std::function<Number()> get,
                        std::function<void(Number)> set) {
        AddInput(
            input, [get] { return fmt::to_string(get()); },
            [set](const std::string& text) {
                if (const auto number = ParseNumberOrLog<Number>(text)) set(*number);
            });
    }

    /// One toggle for each value of a registered enumeration, ascending, as far as both go.
    template <class T>
    void AddEnumToggles(std::function<T()> get, std::function<void(T)> set,
                        const std::vector<Ref<Toggle>>& group) {
        const std::vector<T> values = Utils::EnumValues<T>();
        const size_t first = toggles.size();
        const size_t count = std::min(values.size(), group.size());
        for (size_t i = 0; i < count; ++i) {
            const T value = values[i];
            AddToggle(
                *group[i], [get, value] { return get() == value; },
                [this, set, value, first, count](bool on) {
                    if (on) set(value);
                    RedrawToggles(first, count);
                });
        }
    }

private:
    void RedrawToggles(size_t first, size_t count);

    std::vector<ToggleSetup> toggles;
    std::vector<TextFieldSetup> inputs;
};

/// The item of one of the toolkit's modules.
class VMTModuleDebugPanel : public DebugPanelItemView {
public:
    virtual std::string module() const = 0;
    virtual std::string tab() const = 0;

    DebugItemPlace whereToShow() const override { return {tab(), module()}; }
    float sortPriority() const override { return -1; }
    bool showInDebugPanel() const override;
};

/// The item of one of the game state's modules.
class ECSModuleDebugPanel : public VMTModuleDebugPanel {
public:
    std::string tab() const override { return "ECS"; }
    float sortPriority() const override { return -0.5f; }
};

}  // namespace VelmarTools::DebugTools
