#pragma once

#include <functional>
#include <vector>

#include "debug/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/types/Value.h"

namespace VelmarTools::DebugTools {

class BalanceSettings;
class ConfigEditorPrefabs;
class IDebugPanelParamEditor;

/// The way from a config to a value inside it. It is followed anew at each use, because an import
/// may have replaced the lists along it; one that leads nowhere any more visits nothing.
class ValuePath {
public:
    using Visit = std::function<void(const Value&)>;

    explicit ValuePath(std::function<Value()> root);

    ValuePath To(const Member& member) const;
    /// An element of a list, or with 0 what an optional holds.
    ValuePath At(std::size_t index) const;

    /// Null when the way leads nowhere. Do not keep it.
    Value Read() const;
    void Write(const Value& value) const;

private:
    using Walk = std::function<void(const Visit&, bool writing)>;
    ValuePath() = default;

    Walk walk_;
};

/// A row for each member that the type registry lists for an object. Edits go straight into it.
class DebugPanelConfigEditor : public Component {
public:
    Ref<ConfigEditorPrefabs> editorTemplates;
    Ref<Node> parent;  ///< Of the rows; its own node when empty.
    std::vector<Ref<IDebugPanelParamEditor>> editors;

    /// Null when there is nothing to edit.
    virtual Value configInstance() const = 0;
    /// Makes the rows anew.
    virtual void UpdateView();
    void Show();

protected:
    void OnCreate() override { UpdateView(); }

private:
    void CreateParamEditorsForClassMembers(const ValuePath& source, int indent);
    void CreateParamEditor(const ValuePath& path, const std::string& name, int indent);
    void CreateListEditors(const ValuePath& list, const std::string& name, int indent);
    void CreateLabel(std::string text, int indent);
};

class ConfigEditorFromBehaviour : public DebugPanelConfigEditor {
public:
    Ref<BalanceSettings> config;

    Value configInstance() const override;
    void SetConfig(BalanceSettings& edited);
};

}  // namespace VelmarTools::DebugTools
