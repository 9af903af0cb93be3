/*
 * Carries entities between the live EntityStore and their records by walking the running build's
 * types field by field. On the way out, LoadFields and FromVersionedToUnversioned call each other
 * until they reach primitives and enumerations. On the way back, AddComponent and AddBuffer
 * compare names with the running build, and then Store and StoreFields descend in the same manner,
 * writing straight into the live fields. Lookups by name share one table, which UpdateCurrentTypes
 * fills and GetType fills on first use.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversioningConverter.h"

#include <charconv>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/entities/EntityStore.h"
#include "engine/types/Json.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame::DataMigration::UnversioningConverter {
namespace {

using namespace WorldMetaDataUtils;

// The keys are views, so the names they point to must outlive the table. An empty table means that
// it has not been filled yet.
PerRun<std::unordered_map<std::string_view, const Type*>> types;

// Compares addresses, not names, which relies on there being one Type object per type.
bool IsAmong(const Type& type, const Types& list) {
    return std::ranges::find(list, &type) != list.end();
}

FieldMap LoadFields(const Value& object) {
    const auto fields = GetFieldsToSerialize(object.type());
    FieldMap map;
    map.reserve(fields.size());
    for (const Member* field : fields) {
        // A field whose type is not saved still gets its entry, with none as the value.
        // AddComponent tells that case apart from a missing field.
        map.Add(field->name, FromVersionedToUnversioned(field->get(object)));
    }
    return map;
}

void Store(const UnversionedValue& saved, const Value& target);

// The running build's fields lead the walk, so saved entries that the type does not have are
// passed over.
void StoreFields(const FieldMap& saved, const Value& object) {
    for (const Member* field : GetFieldsToSerialize(object.type())) {
        Store(saved.At(field->name), field->get(object));
    }
}

// A value without a name was saved as its number.
void StoreEnum(const std::string& text, const Value& target) {
    int64_t number = 0;
    bool known = true;
    if (const Enumerator* named = target.type().FindEnumerator(text)) {
        number = named->value;
    } else {
        // The whole text has to be a number: "12" gives 12, while "12x" stops at the x and is
        // refused, as is an empty text.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        known = error == std::errc() && end == text.data() + text.size();
    }
    if (!known || !target.SetInteger(number)) {
        throw FormatError(fmt::format("{} has no value {}", target.type().fullName, text));
    }
}

// Being noreturn, it lets callers use a type pointer after the null check without a further
// branch.
[[noreturn]] void FailUnsavedType(const UnversionedValue& saved, std::string_view typeFullName) {
    throw FormatError(fmt::format("Cant version {}, type = {}", saved.ToString(), typeFullName));
}

// Tests primitive, enumeration and struct in the same order as FromVersionedToUnversioned, so a
// value is read back in the form it was written in. A change to one needs the matching change in
// the other.
void Store(const UnversionedValue& saved, const Value& target) {
    const Type& type = target.type();
    if (const auto* primitive = GetPrimitiveType(type.fullName)) {
        primitive->store(saved, target);
    } else if (type.kind == TypeKind::Enum) {
        StoreEnum(saved.As<std::string>(), target);
    } else if (IsAmong(type, allStructTypes())) {
        StoreFields(saved.As<FieldMap>(), target);
    } else {
        FailUnsavedType(saved, type.fullName);
    }
}

bool AddComponent(Entity entity, const std::string& name, const FieldMap& saved) {
    const Type* type = GetType(name);
    // GetType also finds plain structs, enumerations and primitives, so a name that is known may
    // still not be a component.
    if (!type || !IsAmong(*type, componentTypes())) {
        Log::Error("componentType {} does not exist in current version", name);
        return false;
    }
    const auto fields = GetFieldsToSerialize(*type);
    // Both this check and the one above come before Add, so a component refused here never reaches
    // the entity.
    if (fields.size() != saved.size()) {
        Log::Error("componentType {} fileds count changed ({} in curr version, {} in save)", name,
                   fields.size(), saved.size());
        return false;
    }

    const Value& component = EntityStore::world().Add(entity, *type);
    bool complete = true;
    // Equal counts do not prove equal names. With a and b in the save and a and c in the build, a
    // is stored, c is logged as missing and the result is false. The loop goes on after a misfit
    // so that one run logs them all.
    for (const Member* field : fields) {
        const UnversionedValue* value = saved.Find(field->name);
        if (!value) {
            Log::Error("field {} does not exist in component {}", field->name, name);
            complete = false;
        } else if (value->isNone()) {
            Log::Error("value {} of field {} of component {} cant be converted to versioned",
                       value->ToString(), field->name, name);
            complete = false;
        } else {
            Store(*value, field->get(component));
        }
    }
    return complete;
}

bool AddBuffer(Entity entity, const std::string& name, const std::vector<FieldMap>& saved) {
    const Type* type = GetType(name);
    if (!type || !IsAmong(*type, bufferItemTypes())) {
        Log::Error("buffer {} does not exist in current version", name);
        return false;
    }
    const Value& buffer = EntityStore::world().AddBuffer(entity, *type);
    // The elements must exist before At can hand them out to be filled in place.
    buffer.Resize(saved.size());
    for (size_t i = 0; i < saved.size(); ++i) StoreFields(saved[i], buffer.At(i));
    return true;
}

}  // namespace

UnversionedWorldData VersionedToUnversioned() {
    const EntityStore& world = EntityStore::world();
    UnversionedWorldData records;
    records.meta = WorldMetaData::CreateCurrent();
    for (const Entity entity : world.all()) {
        // The record is added before its components are looked at, so an entity with nothing to
        // save still keeps its place in the list.
        UnversionedEntity& record = records.entities.emplace_back();
        // An upper bound, since components that are not saved are skipped below.
        record.components.reserve(world.components(entity).size());
        for (const Value& component : world.components(entity)) {
            if (!IsAmong(component.type(), componentTypes())) continue;
            record.components.Add(component.type().fullName, LoadFields(component));
        }
        for (const Value& buffer : world.buffers(entity)) {
            const Type& element = *buffer.type().elementType;
            if (!IsAmong(element, bufferItemTypes())) continue;
            // An empty buffer is recorded as an empty list, from which AddBuffer later recreates a
            // buffer of size 0.
            auto& list = record.buffers.Add(element.fullName, std::vector<FieldMap>(buffer.size()));
            for (size_t i = 0; i < list.size(); ++i) list[i] = LoadFields(buffer.At(i));
        }
    }
    return records;
}

bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld) {
    // Runs before Clear, so that a clash of type names throws while the old world is still there.
    UpdateCurrentTypes();
    EntityStore::world().Clear();
    bool fits = true;
    for (const UnversionedEntity& record : unversionedWorld.entities) {
        const Entity entity = EntityStore::world().Create();
        // The &= operator calls AddComponent even when fits is already false, so the remaining
        // components are still loaded and their misfits logged. A short-circuiting && would skip
        // them.
        for (const auto& [name, value] : record.components)
            fits &= AddComponent(entity, name, value);
        for (const auto& [name, list] : record.buffers) fits &= AddBuffer(entity, name, list);
    }
    return fits;
}

UnversionedValue FromVersionedToUnversioned(const Value& versionedValue) {
    const Type& type = versionedValue.type();
    if (const auto* primitive = GetPrimitiveType(type.fullName)) {
        return primitive->load(versionedValue);
    }
    if (type.kind == TypeKind::Enum) {
        const Enumerator* named = type.FindEnumerator(versionedValue.integer());
        // A value of 7 that no enumerator has becomes the text "7", which StoreEnum parses back
        // into 7.
        return named ? named->name : std::to_string(versionedValue.integer());
    }
    if (IsAmong(type, allStructTypes())) return LoadFields(versionedValue);
    Log::Error("Cant unversion {}, type = {}", Json::Write(versionedValue), type.fullName);
    return {};
}

// Makes a fresh value of the named type and fills it by the same path as a live field.
Value UnversionedToVersioned(const UnversionedValue& unversionedValue,
                             std::string_view typeFullName) {
    const Type* type = GetType(typeFullName);
    if (!type) FailUnsavedType(unversionedValue, typeFullName);
    Value value = Value::Create(*type);
    Store(unversionedValue, value);
    return value;
}

const Type* GetType(std::string_view fullName) {
    if (types->empty()) UpdateCurrentTypes();
    const auto found = types->find(fullName);
    return found == types->end() ? nullptr : found->second;
}

void UpdateCurrentTypes() {
    types->clear();
    const auto add = [](std::string_view name, const Type* type) {
        // Only the name counts, so even the same type listed twice would throw. Without this check
        // the later type would be dropped silently and lookups would give the earlier one.
        if (types->emplace(name, type).second) return;
        throw std::logic_error(fmt::format("two saved types are named {}", name));
    };
    for (const Type* type : allStructTypes()) add(type->fullName, type);
    for (const Type* type : enumTypes()) add(type->fullName, type);
    for (const auto& primitive : allowedPrimitiveTypes()) add(primitive.fullName(), primitive.type);
}

// Nested maps are printed recursively, one level deeper each; any other value ignores the indent.
// A map's fields stand at the same indent as its braces: a single field a with value 1 gives, at
// indent 0, three unindented lines holding the opening brace, a:1 and the closing brace.
std::string ToString(const UnversionedValue& unversioned, int indent) {
    const auto* fields = unversioned.TryAs<FieldMap>();
    if (!fields) return unversioned.ToString();
    if (fields->empty()) return GetIndent(indent) + "{ }";
    std::vector<std::string> lines;
    for (const auto& [name, value] : *fields) {
        lines.push_back(GetIndent(indent) + name + ":" + ToString(value, indent + 1));
    }
    return fmt::format("{0}{{\n{1}\n{0}}}", GetIndent(indent), fmt::join(lines, ",\n"));
}

// Two spaces per level. The indent must not be negative, as the cast would turn it into an
// enormous length.
std::string GetIndent(int indent) {
    return std::string(2 * static_cast<size_t>(indent), ' ');
}

}  // namespace VelmarTools::ECSGame::DataMigration::UnversioningConverter
