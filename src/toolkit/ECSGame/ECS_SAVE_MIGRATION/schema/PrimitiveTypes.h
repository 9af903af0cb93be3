#pragma once

#include <span>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedValue.h"

namespace Engine {
class Value;
struct Type;
}  // namespace Engine

/// The eight primitive types that a saved field may have, and their encodings.
namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils {

struct PrimitiveType {
    const Engine::Type* type;
    UnversionedValue zero;
    void (*writePrimitive)(BinaryWriter&, const UnversionedValue&);
    UnversionedValue (*readPrimitive)(BinaryReader&);
    /// To and from a live field of this type. Storing a value of another type throws.
    UnversionedValue (*load)(const Engine::Value& field);
    void (*store)(const UnversionedValue&, const Engine::Value& field);

    std::string_view fullName() const { return zero.typeFullName(); }
};

std::span<const PrimitiveType> allowedPrimitiveTypes();
const PrimitiveType* GetPrimitiveType(std::string_view typeFullName);
inline bool PrimitiveTypeIsAllowed(std::string_view typeFullName) {
    return GetPrimitiveType(typeFullName) != nullptr;
}

/// Both throw FormatError for a type that is not primitive.
void WritePrimitive(BinaryWriter& writer, const UnversionedValue& value);
UnversionedValue ReadPrimitive(BinaryReader& reader, std::string_view fullTypeName);

}  // namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils
