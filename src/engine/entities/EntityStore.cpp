/*
 * Keeps each entity's components and buffers as run-time typed values in one record per entity.
 * The typed templates in the header come down to the functions here, which look up the record and
 * then search its lists by type. Lookups through RecordOf() and Carried() throw EntityError when
 * something is absent, while Has() and With() just leave it out.
 */
#include "engine/entities/EntityStore.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

const Value& Carried(const Value* value, Entity entity, const Type& type) {
    if (!value) throw EntityError(fmt::format("entity {} has no {}", entity.number, type.name));
    return *value;
}

}  // namespace

const Value* EntityStore::Record::FindComponent(const Type& type) const {
    // Types are compared by address, so this relies on one Type object for each type.
    const auto found =
        std::ranges::find(components, &type, [](const Value& v) { return &v.type(); });
    return found == components.end() ? nullptr : &*found;
}

const Value* EntityStore::Record::FindBuffer(const Type& element) const {
    // A buffer's own type is the list, so it is found by the type of its elements.
    const auto found =
        std::ranges::find(buffers, &element, [](const Value& v) { return v.type().elementType; });
    return found == buffers.end() ? nullptr : &*found;
}

EntityStore& EntityStore::world() {
    return Service<EntityStore>();
}

const EntityStore::Record& EntityStore::RecordOf(Entity entity) const {
    const auto found = records_.find(entity);
    if (found == records_.end())
        throw EntityError(fmt::format("entity {} does not exist", entity.number));
    return found->second;
}

EntityStore::Record& EntityStore::RecordOf(Entity entity) {
    return const_cast<Record&>(std::as_const(*this).RecordOf(entity));
}

Entity EntityStore::Create() {
    // The number is raised first, so entities start at 1 and 0 stays the null entity. Each new
    // number is the highest so far, which makes the end of the map the right hint.
    return records_.try_emplace(records_.end(), Entity{++lastNumber_})->first;
}

void EntityStore::Destroy(Entity entity) {
    // Called only for its exception: erase() would silently accept an unknown entity.
    RecordOf(entity);
    records_.erase(entity);
}

const Value& EntityStore::Add(Entity entity, const Type& type) {
    Record& record = RecordOf(entity);
    const Value* existing = record.FindComponent(type);
    return existing ? *existing : record.components.emplace_back(Value::Create(type));
}

const Value& EntityStore::Get(Entity entity, const Type& type) const {
    return Carried(RecordOf(entity).FindComponent(type), entity, type);
}

bool EntityStore::Has(Entity entity, const Type& type) const {
    const auto found = records_.find(entity);
    return found != records_.end() && found->second.Has(type);
}

void EntityStore::Remove(Entity entity, const Type& type) {
    Record& record = RecordOf(entity);
    const Value* component = record.FindComponent(type);
    // A component wins over a buffer of the same type; if both exist, the buffer stays until a
    // second call.
    auto& list = component ? record.components : record.buffers;
    const Value& value = Carried(component ? component : record.FindBuffer(type), entity, type);
    // The value lies inside the list, so its distance from the start is its index. Erasing there
    // keeps the others in the order they were added.
    list.erase(list.begin() + (&value - list.data()));
}

std::vector<Entity> EntityStore::With(std::span<const Type* const> types) const {
    std::vector<Entity> matches;
    for (const auto& entry : records_) {
        const auto carried = [&](const Type* type) { return entry.second.Has(*type); };
        // An empty list of types matches every entity, which all() relies on. The map is sorted by
        // number, so matches come out in creation order.
        if (std::ranges::all_of(types, carried)) matches.push_back(entry.first);
    }
    return matches;
}

const Value& EntityStore::AddBuffer(Entity entity, const Type& element) {
    if (!element.listType) throw EntityError(element.name + " is not a registered struct");
    return AddList(entity, *element.listType);
}

const Value& EntityStore::AddList(Entity entity, const Type& list) {
    Record& record = RecordOf(entity);
    const Value* existing = record.FindBuffer(*list.elementType);
    if (!existing) return record.buffers.emplace_back(Value::Create(list));
    // The existing list is emptied in place, so the entity never has two buffers with the same
    // element type.
    existing->Resize(0);
    return *existing;
}

const Value& EntityStore::GetBuffer(Entity entity, const Type& element) const {
    return Carried(RecordOf(entity).FindBuffer(element), entity, element);
}

}  // namespace Engine
