/*
 * Carries out the parts of the entity interface that need no template: whole entities, components
 * whose type is known only at run time, and texts. All of it goes through manager(), so nothing is
 * cached here. Texts are stored as UTF-16 units and converted from and to UTF-8 at this boundary.
 */
#include "toolkit/ECSGame/data/ECSUtils.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "toolkit/text/Utf16.h"

namespace VelmarTools::ECSGame::ECSUtils {

void RemoveEntity(Entity entity) {
    manager().Destroy(entity);
}

bool Exists(Entity entity) {
    return manager().Exists(entity);
}

Entity Clone(Entity source) {
    if (!source) return {};
    const std::vector<Value>& components = manager().components(source);
    const Entity copy = CreateEntity();
    // Values are copied as they stand, so an Id among them keeps its number and the two entities
    // then share it.
    for (const Value& component : components) AddComponentData(copy, component.type(), component);
    for (const Value& buffer : manager().buffers(source)) {
        manager().AddBuffer(copy, *buffer.type().elementType).Assign(buffer);
    }
    return copy;
}

bool HasComponent(Entity entity, const Type& type) {
    return manager().Has(entity, type);
}

Value GetComponentData(Entity entity, const Type& type) {
    return manager().Get(entity, type).Copy();
}

void SetComponentData(Entity entity, const Type& type, const Value& data) {
    manager().Get(entity, type).Assign(data);
}

void AddComponentData(Entity entity, const Type& type, const Value& data) {
    manager().Add(entity, type).Assign(data);
}

bool TryGetComponent(Entity entity, const Type& type, Value& data) {
    data = HasComponent(entity, type) ? GetComponentData(entity, type) : Value();
    return bool(data);
}

void Detail::ThrowNotSingle(const std::type_info& type, size_t count) {
    throw EntityError(fmt::format("GetSingleEntity<{0}>() failed, its {1} entities actually",
                                  ShortTypeName(type), count));
}

// A paused process still counts, as only elapsed and duration are compared; one with zero duration
// counts as finished.
bool IsInProcess(Entity entity) {
    DurableProcess process;
    return TryGet(entity, process) && !process.finished();
}

void AddString(Entity entity, std::string_view text) {
    // The buffer must exist before ChangeString looks it up. Clearing it there keeps the room
    // reserved here.
    AddBuffer<StringChar>(entity).reserve(StringChar::MaxStringChars);
    ChangeString(entity, text);
}

void ChangeString(Entity entity, std::string_view text) {
    std::vector<StringChar>& buffer = GetBuffer<StringChar>(entity);
    buffer.clear();
    for (const char16_t unit : ToUtf16(text)) buffer.push_back({unit});
}

void SetString(Entity entity, std::string_view text) {
    if (HasString(entity)) {
        ChangeString(entity, text);
    } else {
        AddString(entity, text);
    }
}

// Asks for the buffer and not for its length, so an entity with an empty text has a string.
bool HasString(Entity entity) {
    return HasComponent<StringChar>(entity);
}

std::string GetString(Entity entity) {
    // Gathered in full before converting, because a character outside the basic plane takes two
    // elements that mean nothing apart.
    std::u16string units;
    for (const StringChar unit : GetBuffer<StringChar>(entity)) units += char16_t(unit.charInt);
    return ToUtf8(units);
}

}  // namespace VelmarTools::ECSGame::ECSUtils
