#pragma once

#include <compare>
#include <map>

#include "engine/types/Value.h"

namespace Engine {

/// Names an entity; a number is never used twice in a run. The default is the null entity.
struct Entity {
    std::uint64_t number = 0;

    explicit operator bool() const { return number != 0; }
    auto operator<=>(const Entity&) const = default;
};

/// Attributes for the type registry: the struct is a component, or an element of a buffer.
struct ComponentData {};
struct BufferElement {};

/// Thrown for an entity that does not exist, or a component or buffer that it does not carry.
struct EntityError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Entities with plain value components and buffers. Entities are listed in the order of their
/// creation, and components in the order added, so equal histories give equal saves. A reference
/// to a component or a buffer holds until that one is removed.
class EntityStore {
public:
    /// The run's default world.
    static EntityStore& world();

    Entity Create();
    void Destroy(Entity entity);
    void Clear() { records_.clear(); }
    bool Exists(Entity entity) const { return records_.contains(entity); }
    std::vector<Entity> all() const { return With({}); }

    /// Replaces the value when the entity carries one already.
    template <class T>
    T& Add(Entity entity, const T& data = {}) {
        return Add(entity, TypeOf<T>()).template As<T>() = data;
    }
    template <class T>
    T& Get(Entity entity) const {
        return Get(entity, TypeOf<T>()).template As<T>();
    }
    /// A component or a buffer of `T`. False for an entity that does not exist.
    template <class T>
    bool Has(Entity entity) const {
        return Has(entity, TypeOf<T>());
    }
    template <class T>
    void Remove(Entity entity) {
        Remove(entity, TypeOf<T>());
    }
    /// The entities that carry all of these components or buffers.
    template <class... T>
    std::vector<Entity> With() const {
        const Type* types[] = {&TypeOf<T>()...};
        return With(types);
    }

    /// Empties the buffer when the entity carries one already.
    template <class T>
    std::vector<T>& AddBuffer(Entity entity) {
        return AddList(entity, TypeOf<std::vector<T>>()).template As<std::vector<T>>();
    }
    template <class T>
    std::vector<T>& GetBuffer(Entity entity) const {
        return GetBuffer(entity, TypeOf<T>()).template As<std::vector<T>>();
    }

    // The same for types known only at run time. The values are live, and a buffer is a list.
    const Value& Add(Entity entity, const Type& type);
    const Value& Get(Entity entity, const Type& type) const;
    bool Has(Entity entity, const Type& type) const;
    void Remove(Entity entity, const Type& type);
    std::vector<Entity> With(std::span<const Type* const> types) const;
    /// `element` must be a registered struct.
    const Value& AddBuffer(Entity entity, const Type& element);
    const Value& GetBuffer(Entity entity, const Type& element) const;
    const std::vector<Value>& components(Entity entity) const {
        return RecordOf(entity).components;
    }
    const std::vector<Value>& buffers(Entity entity) const { return RecordOf(entity).buffers; }

private:
    struct Record {
        const Value* FindComponent(const Type& type) const;
        const Value* FindBuffer(const Type& element) const;
        bool Has(const Type& type) const { return FindComponent(type) || FindBuffer(type); }

        std::vector<Value> components;
        std::vector<Value> buffers;
    };

    const Record& RecordOf(Entity entity) const;
    Record& RecordOf(Entity entity);
    const Value& AddList(Entity entity, const Type& list);

    std::map<Entity, Record> records_;
    std::uint64_t lastNumber_ = 0;
};

}  // namespace Engine
