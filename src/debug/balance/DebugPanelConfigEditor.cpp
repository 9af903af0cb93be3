/*
 * Builds the rows of one config by walking its registered members, and ties each value row to a
 * `ValuePath` instead of a pointer. `UpdateView` clears the old rows and starts at the root; from
 * there the member, value and list functions call each other, one step further along the path and
 * usually deeper in indent. A row later reads and writes by walking its path again from the root.
 * `ConfigEditorFromBehaviour` supplies that root from its config.
 */
#include "debug/balance/DebugPanelConfigEditor.h"

#include "debug/balance/ParamEditors.h"
#include "toolkit/collections/Enums.h"
#include "toolkit/reflection/MemberAccess.h"
#include "toolkit/scene/Hierarchy.h"
#include "toolkit/settings/BalanceSettings.h"

namespace VelmarTools::DebugTools {

namespace {

/// The properties, then the fields; of both, those of the bases first.
std::vector<const Member*> EditableMembers(const Type& type) {
    std::vector<const Member*> members;
    for (const Type* level = &type; level; level = level->base) {
        // The levels run from the derived type to its base, so each level's properties are put in
        // front of those already there. With `c` in the type and `a`, `b` in its base, the list
        // goes from c to a, b, c. `at` is taken from the result of `insert`, which invalidates
        // older iterators.
        auto at = members.begin();
        for (const Member& property : level->properties) at = members.insert(at, &property) + 1;
    }
    std::ranges::copy(type.AllFields(), std::back_inserter(members));
    std::erase_if(members, [](const Member* member) {
        return member->isStatic || !member->set || member->FindAttribute<NotSerialized>() ||
               member->declaringType == &TypeOf<BalanceSettings>();
    });
    return members;
}

bool IsRecord(const Type& type) {
    const bool hasMembers = type.kind == TypeKind::Class || type.kind == TypeKind::Struct;
    return hasMembers && type.FindAttribute<Serializable>();
}

template <class T>
IDebugPanelParamEditor& AddRow(const DebugPanelParamEditor<T>& prefab, Node& parent,
                               const ValuePath& path, const std::string& name, int indent) {
    auto& row = Instantiate(prefab, &parent);
    row.node().name = name;
    // Both functions hold their own copy of the path, not a value, so the row stays usable when
    // the lists along the path are replaced.
    return row.Init(
        name, indent, [path] { return ReflectionUtils::ConvertTo<T>(path.Read()); },
        [path](T value) { path.Write(Value::View(value)); });
}

}  // namespace

ValuePath::ValuePath(std::function<Value()> root)
    : walk_([root = std::move(root)](const Visit& visit, bool) {
          if (const Value value = root()) visit(value);
      }) {}

ValuePath ValuePath::To(const Member& member) const {
    ValuePath path;
    // The member is held by reference and has to outlive the path.
    path.walk_ = [walk = walk_, &member](const Visit& visit, bool writing) {
        // Steps nest: the walk so far calls `enter` with the owner, and `enter` calls the next
        // step inside it. When a write has reached the innermost value, the calls return outwards,
        // and each property on the way stores its changed copy in its owner. Reading skips this,
        // so drawing a row runs no setters.
        const auto enter = [&](const Value& owner) {
            const Value value = ReflectionUtils::GetValue(member, owner);
            visit(value);
            // A property gave a copy.
            if (writing && member.isProperty) ReflectionUtils::SetValue(member, owner, value);
        };
        walk(enter, writing);
    };
    return path;
}

ValuePath ValuePath::At(std::size_t index) const {
    ValuePath path;
    path.walk_ = [walk = walk_, index](const Visit& visit, bool writing) {
        const auto enter = [&](const Value& list) {
            // The size is checked at each walk. Once a list has shrunk to 2 elements, the path to
            // index 2 visits nothing: `Read` gives null and `Write` has no effect.
            if (index < list.size()) visit(list.At(index));
        };
        walk(enter, writing);
    };
    return path;
}

Value ValuePath::Read() const {
    Value found;
    walk_([&](const Value& value) { found = value; }, /*writing=*/false);
    return found;
}

void ValuePath::Write(const Value& value) const {
    walk_([&](const Value& target) { target.Assign(value); }, /*writing=*/true);
}

void DebugPanelConfigEditor::UpdateView() {
    if (!parent) parent = node();
    Utils::DestroyChildren(*parent);
    editors.clear();
    if (!configInstance()) return;
    // The root asks for the config at each walk, so the rows follow a config that is exchanged. It
    // holds `this`, so the path must not be used after the editor is gone.
    CreateParamEditorsForClassMembers(ValuePath([this] { return configInstance(); }), 0);
}

void DebugPanelConfigEditor::Show() {
    // Labels are not among the editors, so an enum's value or a list's count stays as drawn until
    // `UpdateView`.
    for (const auto& editor : editors) editor->Show();
}

void DebugPanelConfigEditor::CreateParamEditorsForClassMembers(const ValuePath& source,
                                                               int indent) {
    for (const Member* member : EditableMembers(source.Read().type())) {
        CreateParamEditor(source.To(*member), member->name, indent);
    }
}

void DebugPanelConfigEditor::CreateParamEditor(const ValuePath& path, const std::string& name,
                                               int indent) {
    // This value only decides which row to make; the row reads its own through the path. A kind
    // that matches no case below gets no row.
    const Value value = path.Read();
    const Type& type = value.type();
    const auto addRow = [&](const auto& prefab) {
        editors.emplace_back(AddRow(*prefab, *parent, path, name, indent));
    };
    if (value.TryAs<float>()) return addRow(editorTemplates->floatPrefab);
    if (value.TryAs<double>()) return addRow(editorTemplates->doublePrefab);
    if (value.TryAs<int>()) return addRow(editorTemplates->intPrefab);
    if (value.TryAs<bool>()) return addRow(editorTemplates->boolPrefab);

    if (type.kind == TypeKind::Enum) {
        CreateLabel(name + " = " + Utils::Detail::EnumName(type, value.integer()), indent);
    } else if (type.kind == TypeKind::List) {
        CreateListEditors(path, name, indent);
    } else if (type.kind == TypeKind::Optional) {
        // What an optional holds takes the optional's own name and indent. Whether it is empty is
        // settled here, so one filled later gets its row at the next `UpdateView`.
        value.size() > 0 ? CreateParamEditor(path.At(0), name, indent)
                         : CreateLabel(name + " = null", indent);
    } else if (type.kind == TypeKind::Text) {
        CreateLabel(name, indent);
    } else if (IsRecord(type)) {
        CreateLabel(name, indent);
        CreateParamEditorsForClassMembers(path, indent + 1);
    }
}

void DebugPanelConfigEditor::CreateListEditors(const ValuePath& list, const std::string& name,
                                               int indent) {
    const Value value = list.Read();
    const Type& element = *value.type().elementType;
    CreateLabel(fmt::format("{0}({1})", name, value.size()), indent);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A list `waves` of two classes at indent 0 gives `waves(2)`, then `0` at indent 1 and its
        // members at 2. Two numbers give `waves[0]` and `waves[1]` at indent 1.
        if (element.kind == TypeKind::Class || element.kind == TypeKind::Text) {
            CreateLabel(std::to_string(i), indent + 1);
            CreateParamEditorsForClassMembers(list.At(i), indent + 2);
        } else {
            CreateParamEditor(list.At(i), fmt::format("{0}[{1}]", name, i), indent + 1);
        }
    }
}

void DebugPanelConfigEditor::CreateLabel(std::string text, int indent) {
    Instantiate(*editorTemplates->labelPrefab, parent.get()).Show(std::move(text), indent);
}

Value ConfigEditorFromBehaviour::configInstance() const {
    // The empty value makes `UpdateView` stop after clearing the rows.
    return config ? Value::View(*config) : Value();
}

void ConfigEditorFromBehaviour::SetConfig(BalanceSettings& edited) {
    config = edited;
    UpdateView();
}

}  // namespace VelmarTools::DebugTools
