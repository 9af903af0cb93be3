#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/entities/EntityStore.h"
#include "toolkit/ECSGame/components/CoreComponents.h"
#include "toolkit/ECSGame/components/DurableProcess.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame {

/// A callback that changes a `T` in place.
template <class Callback, class T>
concept RefAction = std::invocable<Callback&, T&>;

/// How controllers read and write the default world. Using an entity that does not exist, or a
/// component or buffer that it does not carry, throws `EntityError`.
namespace ECSUtils {

inline EntityStore& manager() {
    return EntityStore::world();
}

/// Replaces the value when the entity carries one already.
template <class T>
void AddComponent(Entity entity, const T& data = {}) {
    manager().Add(entity, data);
}

template <class... T>
Entity CreateEntity(const T&... data) {
    const Entity entity = manager().Create();
    (AddComponent(entity, data), ...);
    return entity;
}

void RemoveEntity(Entity entity);
bool Exists(Entity entity);
/// With its components and buffers. The null entity gives the null entity.
Entity Clone(Entity source);

template <class T>
bool HasComponent(Entity entity) {
    return manager().Has<T>(entity);
}

template <class T>
T GetComponentData(Entity entity) {
    return manager().Get<T>(entity);
}

template <class T>
void SetComponentData(Entity entity, const T& data) {
    manager().Get<T>(entity) = data;
}

template <class T>
void RemoveComponent(Entity entity) {
    manager().Remove<T>(entity);
}

template <class T>
bool TryRemoveComponent(Entity entity) {
    if (!HasComponent<T>(entity)) return false;
    RemoveComponent<T>(entity);
    return true;
}

/// Without the component, `data` becomes all zero.
template <class T>
bool TryGetComponent(Entity entity, T& data) {
    const bool found = HasComponent<T>(entity);
    data = found ? GetComponentData<T>(entity) : T{};
    return found;
}

template <class T>
bool TryGet(Entity entity, T& data) {
    return TryGetComponent(entity, data);
}

/// `change` works on a copy, which is then written back; so it may add and remove what it likes.
template <class T>
void ModifyComponent(Entity entity, RefAction<T> auto change) {
    T data = GetComponentData<T>(entity);
    change(data);
    SetComponentData(entity, data);
}

// The same for a type that is known only at run time. The values are copies.
bool HasComponent(Entity entity, const Type& type);
Value GetComponentData(Entity entity, const Type& type);
void SetComponentData(Entity entity, const Type& type, const Value& data);
void AddComponentData(Entity entity, const Type& type, const Value& data);
/// Without the component, `data` becomes null.
bool TryGetComponent(Entity entity, const Type& type, Value& data);

/// The entities that carry all of these, in the order of their creation.
template <class... T>
std::vector<Entity> GetAllEntitiesWith() {
    return manager().With<T...>();
}

template <class... T>
std::vector<Entity>& GetAllEntitiesWith(std::vector<Entity>& items) {
    return items = GetAllEntitiesWith<T...>();
}

/// Visits those that match at the start of the call; `action` may change the world.
template <class... T>
void ForEachEntityWith(std::invocable<Entity> auto action) {
    for (const Entity entity : GetAllEntitiesWith<T...>()) action(entity);
}

namespace Detail {
[[noreturn]] void ThrowNotSingle(const std::type_info& type, size_t count);
}

/// Throws `EntityError` for several, and for none unless `canBeNull`.
template <class T>
Entity GetSingleEntity(bool canBeNull = false) {
    const std::vector<Entity> found = GetAllEntitiesWith<T>();
    if (found.size() == 1) return found.front();
    if (!found.empty() || !canBeNull) Detail::ThrowNotSingle(typeid(T), found.size());
    return {};
}

template <class T>
T GetSingleComponentData(bool canBeNull = false) {
    const Entity entity = GetSingleEntity<T>(canBeNull);
    return entity ? GetComponentData<T>(entity) : T{};
}

/// A buffer is live: changing it changes the world. Do not keep it past the current call.
template <class T>
std::vector<T>& AddBuffer(Entity entity) {
    return manager().AddBuffer<T>(entity);
}

template <class T>
std::vector<T>& GetBuffer(Entity entity) {
    return manager().GetBuffer<T>(entity);
}

/// Throws `std::out_of_range` outside the buffer.
template <class T>
void ModifyItem(std::vector<T>& buffer, int index, RefAction<T> auto modify) {
    T item = buffer.at(index);
    modify(item);
    buffer.at(index) = item;
}

template <class T>
int Count(const std::vector<T>& buffer, std::predicate<const T&> auto predicate) {
    return int(std::ranges::count_if(buffer, predicate));
}

template <class T>
std::vector<T> ToList(const std::vector<T>& buffer) {
    return buffer;
}

/// It carries a `DurableProcess` that has not finished.
bool IsInProcess(Entity entity);

// An entity's text is its buffer of `StringChar`.
void AddString(Entity entity, std::string_view text);
void ChangeString(Entity entity, std::string_view text);
/// Adds the text or changes it.
void SetString(Entity entity, std::string_view text);
bool HasString(Entity entity);
std::string GetString(Entity entity);

}  // namespace ECSUtils
}  // namespace VelmarTools::ECSGame
