#pragma once

#include "engine/types/Value.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedWorldData.h"

/// Between the live world and its records. Types go by full name and fields by name.
namespace VelmarTools::ECSGame::DataMigration::UnversioningConverter {

/// Every entity of the default world, under the running build's schema.
UnversionedWorldData VersionedToUnversioned();
/// Replaces the default world. A component or buffer that does not fit the running build is logged
/// and makes the result false; a value that does not fit inside one throws.
bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld);

/// A value of a type that is not saved is logged and gives none.
UnversionedValue FromVersionedToUnversioned(const Engine::Value& versionedValue);
/// Throws when the value does not fit the type, or the type is not saved.
Engine::Value UnversionedToVersioned(const UnversionedValue& unversionedValue,
                                     std::string_view typeFullName);

/// A saved struct, enumeration or primitive type of the running build, or null.
const Engine::Type* GetType(std::string_view fullName);
/// Refills GetType's table. Throws when two types share a name.
void UpdateCurrentTypes();

std::string ToString(const UnversionedValue& unversioned, int indent = 0);
std::string GetIndent(int indent);

}  // namespace VelmarTools::ECSGame::DataMigration::UnversioningConverter
