#pragma once

#include "engine/types/Type.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"

/// Which of the registered types are saved. The lists are fixed at their first use in a run, so all
/// saved types must be registered before the first load or save.
namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils {

using Types = std::vector<const Engine::Type*>;

/// An attribute: how many fields the struct has in the code. One that is not registered would be
/// lost at every restart without a word, so validation compares the two numbers.
struct DeclaredFields {
    size_t count;
};

const Types& componentTypes();
const Types& bufferItemTypes();
/// The serializable structs that saved types have as fields, at any depth.
const Types& serializedStructs();
/// The three lists above, in that order.
const Types& allStructTypes();
/// The enumerations that saved types have as fields.
const Types& enumTypes();

std::vector<const Engine::Member*> GetFieldsToSerialize(const Engine::Type& type);

/// Whether types can be saved. Each appends a line per problem to `sb`, where there is one.
bool IsCurrentMetaValid(std::string* sb);
bool TypeAllowed(const Engine::Type& type, std::string* sb);
bool SerializedStructDataTypeAllowed(const Engine::Type& type, std::string* sb);

}  // namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils
