/*
 * Keeps each bound control together with the functions that read and write its value. Binding
 * subscribes the writer and stores the pair; enabling the item then runs every reader to refresh
 * the controls. Controls must therefore be bound before the first enabling, and an override that
 * skips the base hook leaves them stale.
 */
#include "debug/items/DebugPanelItemView.h"

#include "debug/panel/DebugPanelSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "toolkit/build/Defines.h"

namespace VelmarTools::DebugTools {

DebugPanelSettings& DebugPanelItemView::settings() {
    return DebugPanelSettings::instance();
}

void DebugPanelItemView::OnEnablePlaying() {
    for (const ToggleSetup& setup : toggles) setup.toggle->setIsOn(setup.get());
    for (const TextFieldSetup& setup : inputs) setup.input->setText(setup.get());
}

void DebugPanelItemView::OnClick(const Ref<Button>& button, Action action) {
    if (button) button->onClick.Subscribe(*this, std::move(action));
}

void DebugPanelItemView::AddToggle(Toggle& toggle, std::function<bool()> get,
                                   std::function<void(bool)> set) {
    // Subscribes a copy, since the next line moves `set` into the list.
    toggle.onValueChanged.Subscribe(*this, set);
    toggles.push_back({toggle, std::move(get), std::move(set)});
}

void DebugPanelItemView::AddInput(TextField& input, std::function<std::string()> get,
                                  std::function<void(const std::string&)> set) {
    input.onValueChanged.Subscribe(*this, set);
    inputs.push_back({input, std::move(get), std::move(set)});
}

void DebugPanelItemView::RedrawToggles(size_t first, size_t count) {
    // Positions stay valid because the list only grows. A group of three added after two other
    // toggles has `first` 2 and `count` 3, so entries 2 to 4 are redrawn. Doing so silently keeps
    // one redraw from setting off another.
    for (const ToggleSetup& setup : std::span(toggles).subspan(first, count)) {
        setup.toggle->SetIsOnWithoutNotify(setup.get());
    }
}

bool VMTModuleDebugPanel::showInDebugPanel() const {
    return DefinesSettings::Exists(module());
}

}  // namespace VelmarTools::DebugTools
