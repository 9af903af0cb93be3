/*
 * Indents the captions of the balance editor's rows, and ties its toggle rows to their getter and
 * setter.
 */
#include "debug/balance/ParamEditors.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace VelmarTools::DebugTools {

void DebugPanelParamEditorLabel::Show(std::string text, int indent, Label& label) {
    // Indent 0 gives a margin of 5, and indent 2 gives 65.
    label.margin.x = float(indent) * 30 + 5;
    label.setText(std::move(text));
}

DebugPanelParamEditor<bool>& DebugPanelBoolEditor::Init(std::string name, int indent, Getter getter,
                                                        Setter setter) {
    toggle->onValueChanged.Subscribe(*this, [this](bool on) {
        set(on);
        // Reads the value back, so the toggle shows what the setter left there.
        Show();
    });
    return DebugPanelParamEditor::Init(std::move(name), indent, std::move(getter),
                                       std::move(setter));
}

void DebugPanelBoolEditor::Show() {
    // A notice would call the setter again.
    toggle->SetIsOnWithoutNotify(get());
}

}  // namespace VelmarTools::DebugTools
