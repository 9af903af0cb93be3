#pragma once

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/ui/Gui.h"
#include "toolkit/Prelude.h"
#include "toolkit/collections/Enums.h"

/// Small controls for developer screens, for use inside `GuiPanel::onGui`. A negative width leaves
/// the width to the layout.
namespace VelmarTools::GUIUtils {

void URL(const std::string& name, const std::string& url);

/// The selected option after the player's press; empty when none is selected.
std::string Toolbar(const std::string& val, const std::vector<std::string>& options,
                    float width = -1);

template <class T>
struct OptionsData {
    const std::vector<T>& values;
    const std::vector<std::string>& texts;
    int index;  ///< Of the current value; -1 when it is not listed.
};

template <Utils::Enumeration T>
OptionsData<T> GetOptionsData(T currValue) {
    struct Options {
        std::vector<T> values = Utils::EnumValues<T>();
        std::vector<std::string> texts = Utils::ConvertAll(values, Utils::EnumName<T>);
    };
    const auto& optionsData = Service<Options>();
    return {optionsData.values, optionsData.texts, Utils::IndexOf(optionsData.values, currValue)};
}

/// A value that is not listed stays until a button is pressed.
template <Utils::Enumeration T>
T Toolbar(T val, float width = -1) {
    const auto [values, texts, index] = GetOptionsData(val);
    const int chosen = Gui::Choice(index, texts, width);
    return chosen < 0 ? val : values[chosen];
}

/// True when the player changed the value. `changed` is only ever set, so fields can share it.
bool IntField(const std::string& title, int& value, bool& changed, float width = -1);
bool TextField(const std::string& title, std::string& value, bool& changed, float width = -1);

}  // namespace VelmarTools::GUIUtils
