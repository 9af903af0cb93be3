#pragma once

#include <span>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedWorldData.h"

/// What each kind of hook is told, and what it answers. A result becomes the field's new value.
namespace VelmarTools::ECSGame::DataMigration {

/// The entity that a hook is called for, before and after the step.
struct HookSite {
    const UnversionedEntity& oldEntity;
    UnversionedEntity& newEntity;
    const UnversionedWorldData& oldWorld;
    UnversionedWorldData& newWorld;
};

struct FieldOwner {
    const FieldMap* oldFields;
    FieldMap* newFields;  ///< Until the hook adds to or removes from what holds it.
};

/// From the struct that holds the field outward to its component or buffer element.
using FieldOwners = std::span<const FieldOwner>;

/// Once per added component or buffer element type. No entity carries it until a hook says so.
struct TypeAdded {
    using Result = void;
    const SerializedStructMetaData& record;
    const UnversionedWorldData& oldWorld;
    UnversionedWorldData& newWorld;
};

struct ComponentRemoved {
    using Result = void;
    const FieldMap& value;
    HookSite site;
};

struct BufferRemoved {
    using Result = void;
    const std::vector<FieldMap>& elements;
    HookSite site;
};

struct FieldAdded {
    using Result = UnversionedValue;
    FieldOwners owners;
    HookSite site;
};

struct FieldRemoved {
    using Result = void;
    const UnversionedValue& oldValue;
    FieldOwners owners;
    HookSite site;
};

struct FieldConverted {
    using Result = UnversionedValue;
    const UnversionedValue& oldValue;
    FieldOwners owners;
    HookSite site;
};

/// Only where the field holds the value that its enumeration lost.
struct EnumValueRemoved {
    using Result = UnversionedValue;
    FieldOwners owners;
    HookSite site;
};

}  // namespace VelmarTools::ECSGame::DataMigration

/// In a step's base class: declares a hook that the step must supply, and enters it under its name.
#define MIGRATION_HOOK(Call, name)              \
    virtual Call::Result name(const Call&) = 0; \
    const bool name##Entered = AddHook<Call>(#name, [this](const Call& call) { return name(call); })
