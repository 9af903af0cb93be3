/*
 * Builds the method names under which a step's hooks are looked up, one pattern for each kind of
 * schema change. Type hooks need only a short type name. Field hooks also end in the place of the
 * change, which WhereFieldChanged derives from the MetaDataChange, so equal field names in
 * different structs give different hooks. These strings must match the names entered through
 * MIGRATION_HOOK character for character.
 */
#include <fmt/format.h>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"

namespace VelmarTools::ECSGame::DataMigration {

std::string Migration::AddComponentMethodName(Name newCompShortName) {
    return fmt::format("OnComponent_{}_Added", newCompShortName);
}

std::string Migration::RemoveComponentMethodName(Name oldCompShortName) {
    return fmt::format("OnComponent_{}_Removed", oldCompShortName);
}

std::string Migration::AddBufferMethodName(Name newBufferItemShortName) {
    return fmt::format("OnBuffer_{}_Added", newBufferItemShortName);
}

std::string Migration::RemoveBufferMethodName(Name oldBufferItemShortName) {
    return fmt::format("OnBuffer_{}_Removed", oldBufferItemShortName);
}

std::string Migration::AddFieldMethodName(Name newTypeShort, Name fieldName,
                                          const MetaDataChange& metaChange) {
    return fmt::format("OnField_{}_{}_Added_In_{}", newTypeShort, fieldName,
                       WhereFieldChanged(metaChange));
}

std::string Migration::RemoveFieldMethodName(Name oldTypeShort, Name fieldName,
                                             const MetaDataChange& metaChange) {
    return fmt::format("OnField_{}_{}_Removed_In_{}", oldTypeShort, fieldName,
                       WhereFieldChanged(metaChange));
}

// The field comes first in the name although it is the last of the three name arguments: hp from
// Int32 to Int64 gives OnField_hp_ConvertFrom_Int32_To_Int64_In_ and then the place.
std::string Migration::ConvertFieldMethodName(Name oldTypeShort, Name newTypeShort, Name fieldName,
                                              const MetaDataChange& metaChange) {
    return fmt::format("OnField_{}_ConvertFrom_{}_To_{}_In_{}", fieldName, oldTypeShort,
                       newTypeShort, WhereFieldChanged(metaChange));
}

std::string Migration::EnumValueRemovedMethodName(Name typeShort, Name fieldName, Name removedValue,
                                                  const MetaDataChange& metaChange) {
    return fmt::format("On_Field_{}_{}_Value_{}_Removed_In_{}", typeShort, fieldName, removedValue,
                       WhereFieldChanged(metaChange));
}

// Looks the parent up among the new schema's short names, so that type must exist there; DiffWalk
// meets this by comparing fields only of types that both schemas have.
std::string Migration::WhereFieldChanged(const MetaDataChange& metaChange) {
    return metaChange.enclosingFields() + metaChange.newToShort.at(metaChange.parentTypeFullName);
}

}  // namespace VelmarTools::ECSGame::DataMigration
