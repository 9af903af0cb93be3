/*
 * Defines the rows that `DebugPanelConfigEditor` makes, and the set of prefabs it makes them from.
 * A value row is tied to its value by a getter and a setter that `Init` receives; from then on the
 * control's event calls the setter, and `Show` draws from the getter. The row keeps no copy of the
 * value, so `Show` is enough after a change from elsewhere.
 */
#pragma once

// The rows of the balance editor.

#include "debug/items/Bindings.h"
#include "engine/ui/TextField.h"

namespace VelmarTools::DebugTools {

class DebugPanelParamEditorLabel : public Component {
public:
    Ref<Label> title;

    static void Show(std::string text, int indent, Label& label);
    void Show(std::string text, int indent) const { Show(std::move(text), indent, *title); }
};

// The part of a value row that does not depend on its type, so that one list can hold rows for
// numbers and toggles alike.
class IDebugPanelParamEditor {
public:
    virtual ~IDebugPanelParamEditor() = default;
    /// Redraws the row from the value that it edits.
    virtual void Show() = 0;
};

template <class T>
class DebugPanelParamEditor : public Component, public IDebugPanelParamEditor {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Ref<Label> title;

    // An override hooks up its control and then calls this one. The getter has to be stored before
    // `Show`, which is virtual and so already draws the derived row's control: that control must
    // be set by then.
    virtual DebugPanelParamEditor& Init(std::string name, int indent, Getter getter,
                                        Setter setter) {
        DebugPanelParamEditorLabel::Show(std::move(name), indent, *title);
        get = std::move(getter);
        set = std::move(setter);
        Show();
        return *this;
    }

protected:
    Getter get;
    Setter set;
};

class DebugPanelBoolEditor : public DebugPanelParamEditor<bool> {
public:
    Ref<Toggle> toggle;

    DebugPanelParamEditor& Init(std::string name, int indent, Getter getter,
                                Setter setter) override;
    void Show() override;
};

/// Takes the text when the editing ends. One that is no number stays in the field, unused.
template <class T>
class DebugPanelNumberEditor : public DebugPanelParamEditor<T> {
public:
    using Base = DebugPanelParamEditor<T>;

    Ref<TextField> input;

    Base& Init(std::string name, int indent, typename Base::Getter getter,
               typename Base::Setter setter) override {
        input->onEndEdit.Subscribe(*this, &DebugPanelNumberEditor::OnEndEdit);
        return Base::Init(std::move(name), indent, std::move(getter), std::move(setter));
    }

    void Show() override { input->setText(fmt::to_string(this->get())); }

protected:
    virtual std::optional<T> TryParse(std::string_view text) const { return ParseNumber<T>(text); }

private:
    void OnEndEdit(const std::string& text) {
        const std::optional<T> value = TryParse(text);
        if (!value) return;
        this->set(*value);
        // Replaces the typed text with the stored value, so "7.50" becomes "7.5".
        Show();
    }
};

using DebugPanelIntEditor = DebugPanelNumberEditor<int>;
using DebugPanelFloatEditor = DebugPanelNumberEditor<float>;
using DebugPanelDoubleEditor = DebugPanelNumberEditor<double>;

// `CreateParamEditor` picks one of these by the type of the value.
class ConfigEditorPrefabs : public Component {
public:
    Ref<DebugPanelBoolEditor> boolPrefab;
    Ref<DebugPanelFloatEditor> floatPrefab;
    Ref<DebugPanelDoubleEditor> doublePrefab;
    Ref<DebugPanelIntEditor> intPrefab;
    Ref<DebugPanelParamEditorLabel> labelPrefab;
};

}  // namespace VelmarTools::DebugTools
