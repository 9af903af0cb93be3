/*
 * Works out which registered types are saved and checks that they can be. On first use SavedTypes
 * collects the marked components and buffer elements, follows their fields to the nested structs
 * and then to the enumerations, and keeps the lists that the accessors return. Validation starts
 * from the components and buffer elements and descends through the same fields, with TypeAllowed
 * and SerializedStructDataTypeAllowed calling each other. It asks for those lists itself, so it
 * too fixes them.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/entities/EntityStore.h"
#include "engine/types/TypeRegistry.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils {
namespace {

template <class Marker>
Types StructsMarked() {
    Types types = TypeRegistry::types();
    std::erase_if(types, [](const Type* type) {
        return type->kind != TypeKind::Struct || !type->FindAttribute<Marker>();
    });
    return types;
}

struct SavedTypes {
    // `components` and `buffers` are filled by their initializers before this body runs.
    // Enumerations come last because fieldTypes is complete only once the nested structs are in;
    // any earlier, an enumeration used only inside a nested struct would be missed.
    SavedTypes() {
        for (const Type* type : components) AddStruct(*type);
        for (const Type* type : buffers) AddStruct(*type);
        FindNestedStructs();
        for (const Type* type : TypeRegistry::types()) {
            if (type->kind == TypeKind::Enum && IsReferenced(*type)) enums.push_back(type);
        }
    }

    void FindNestedStructs() {
        Types candidates = StructsMarked<Serializable>();
        std::erase_if(candidates, [&](const Type* type) { return std::ranges::count(all, type); });
        // Repeats until a pass adds nothing, since each struct added brings fields that may refer
        // to further candidates. If a component holds A, A holds B and the candidates are [A, B],
        // the first pass skips B and takes A, the second takes B and the third ends the loop.
        for (bool found = true; found;) {
            found = false;
            // Runs backwards, so that an erase shifts only candidates already visited in this
            // pass.
            for (auto i = std::ssize(candidates) - 1; i >= 0; --i) {
                if (!IsReferenced(*candidates[i])) continue;
                nested.push_back(candidates[i]);
                AddStruct(*candidates[i]);
                candidates.erase(candidates.begin() + i);
                found = true;
            }
        }
    }

    void AddStruct(const Type& type) {
        all.push_back(&type);
        for (const Member* field : GetFieldsToSerialize(type)) fieldTypes.push_back(field->type);
    }
    bool IsReferenced(const Type& type) const { return std::ranges::count(fieldTypes, &type) > 0; }

    Types components = StructsMarked<ComponentData>();
    Types buffers = StructsMarked<BufferElement>();
    Types nested;
    Types all;
    Types enums;
    Types fieldTypes;
};

// Always false, for a check to return.
bool Refuse(std::string* sb, const std::string& line) {
    if (sb) *sb += line + "\n";
    return false;
}

std::string PrimitiveNames() {
    std::vector<std::string_view> names;
    for (const PrimitiveType& type : allowedPrimitiveTypes()) {
        // Without a dot, rfind gives npos and adding 1 wraps it to 0, which keeps the whole name.
        names.push_back(type.fullName().substr(type.fullName().rfind('.') + 1));
    }
    return fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

const Types& componentTypes() {
    return Service<SavedTypes>().components;
}
const Types& bufferItemTypes() {
    return Service<SavedTypes>().buffers;
}
const Types& serializedStructs() {
    return Service<SavedTypes>().nested;
}
const Types& allStructTypes() {
    return Service<SavedTypes>().all;
}
const Types& enumTypes() {
    return Service<SavedTypes>().enums;
}

// Both the scan in SavedTypes and the validation go by this list. A field left out here would be
// neither followed nor checked, and would no longer count towards DeclaredFields.
std::vector<const Member*> GetFieldsToSerialize(const Type& type) {
    return type.AllFields();
}

bool IsCurrentMetaValid(std::string* sb) {
    bool valid = true;
    for (const Type* type : componentTypes()) valid &= TypeAllowed(*type, sb);
    for (const Type* type : bufferItemTypes()) valid &= SerializedStructDataTypeAllowed(*type, sb);
    return valid;
}

bool TypeAllowed(const Type& type, std::string* sb) {
    if (PrimitiveTypeIsAllowed(type.fullName)) return true;

    // Remembered rather than returned at once, so that a struct which cannot be reached still has
    // its contents checked; that is also why the call stands before `reachable` below.
    bool reachable = true;
    if (type.declaringType && type.visibility != Visibility::Public) {
        reachable =
            Refuse(sb, fmt::format("type {} is not public and nested, migration cant access it",
                                   type.fullName));
    }
    // An enumeration that is not registered has no names to be saved by.
    if (type.kind == TypeKind::Enum && !type.enumerators.empty()) return reachable;
    if (type.kind == TypeKind::Struct)
        return SerializedStructDataTypeAllowed(type, sb) && reachable;
    return Refuse(sb, fmt::format("type {} is not serialized struct, enum or one of {}", type.name,
                                  PrimitiveNames()));
}

bool SerializedStructDataTypeAllowed(const Type& type, std::string* sb) {
    bool allowed = true;
    if (type.kind != TypeKind::Struct) allowed = Refuse(sb, type.name + " should be struct");
    // A struct with none of the three markers that is met as a field fails both here and in the
    // next check, since only marked structs get into the lists.
    if (std::ranges::count(allStructTypes(), &type) == 0) {
        allowed = Refuse(sb, fmt::format("struct {} not found in executing assembly", type.name));
    }
    if (!type.FindAttribute<ComponentData>() && !type.FindAttribute<BufferElement>() &&
        !type.FindAttribute<Serializable>()) {
        allowed = Refuse(
            sb, fmt::format("struct {} should be ComponentData or BufferElement or [Serializable]",
                            type.name));
    }
    const auto fields = GetFieldsToSerialize(type);
    // Structs without the attribute skip this check. With a count of 3 and two registered fields,
    // the struct is refused.
    if (const auto* declared = type.FindAttribute<DeclaredFields>();
        declared && declared->count != fields.size()) {
        allowed = Refuse(sb, fmt::format("struct {} has {} fields but registers {}", type.name,
                                         declared->count, fields.size()));
    }
    const auto fieldAllowed = [sb](const Member* field) { return TypeAllowed(*field->type, sb); };
    return std::ranges::all_of(fields, fieldAllowed) && allowed;
}

}  // namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils
