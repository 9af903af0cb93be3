/*
 * Holds the table of primitive types, each with its default value and the functions that move it
 * between a stream, an UnversionedValue and a live field. Other code finds an entry by type name
 * through GetPrimitiveType; WritePrimitive and ReadPrimitive go through Require, which turns a
 * failed lookup into an exception.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"

#include <array>
#include <functional>

#include "engine/types/Value.h"
#include "toolkit/serialization/BinaryStream.h"

namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils {
namespace {

// Gives Decimal the shape that Primitive calls, with the writer first and the value second.
// Decimal::Read is static and takes just the reader, so it needs no such wrapper.
void WriteDecimal(BinaryWriter& writer, const Decimal& value) {
    value.Write(writer);
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// PrimitiveType; write and read are therefore template arguments.
template <class T, auto write, auto read>
PrimitiveType Primitive() {
    return {
        .type = &Engine::TypeOf<T>(),
        .zero = T{},
        .writePrimitive =
            [](BinaryWriter& writer, const UnversionedValue& value) {
                std::invoke(write, writer, value.As<T>());
            },
        .readPrimitive =
            [](BinaryReader& reader) { return UnversionedValue(std::invoke(read, reader)); },
        .load = [](const Engine::Value& field) { return UnversionedValue(field.As<T>()); },
        .store = [](const UnversionedValue& value,
                    const Engine::Value& field) { field.As<T>() = value.As<T>(); },
    };
}

const PrimitiveType& Require(std::string_view typeFullName) {
    if (const auto* type = GetPrimitiveType(typeFullName)) return *type;
    throw FormatError("Unknown type " + std::string(typeFullName));
}

}  // namespace

std::span<const PrimitiveType> allowedPrimitiveTypes() {
    // Built once, on the first call, and kept until the program ends, so the spans and pointers
    // handed out stay valid.
    static const std::array types = {
        Primitive<bool, &BinaryWriter::WriteBool, &BinaryReader::ReadBool>(),
        Primitive<uint8_t, &BinaryWriter::WriteByte, &BinaryReader::ReadByte>(),
        Primitive<char16_t, &BinaryWriter::WriteChar, &BinaryReader::ReadChar>(),
        Primitive<Decimal, &WriteDecimal, &Decimal::Read>(),
        Primitive<double, &BinaryWriter::WriteDouble, &BinaryReader::ReadDouble>(),
        Primitive<float, &BinaryWriter::WriteFloat, &BinaryReader::ReadFloat>(),
        Primitive<int32_t, &BinaryWriter::WriteInt32, &BinaryReader::ReadInt32>(),
        Primitive<int64_t, &BinaryWriter::WriteInt64, &BinaryReader::ReadInt64>(),
    };
    return types;
}

const PrimitiveType* GetPrimitiveType(std::string_view typeFullName) {
    const auto types = allowedPrimitiveTypes();
    // An entry's name is that of its zero value, so the typeFullName of any value of that type
    // finds it.
    const auto type = std::ranges::find(types, typeFullName, &PrimitiveType::fullName);
    return type == types.end() ? nullptr : &*type;
}

// The type itself is not written, so ReadPrimitive has to be told the name, which the schema
// supplies for a field.
void WritePrimitive(BinaryWriter& writer, const UnversionedValue& value) {
    Require(value.typeFullName()).writePrimitive(writer, value);
}

UnversionedValue ReadPrimitive(BinaryReader& reader, std::string_view fullTypeName) {
    return Require(fullTypeName).readPrimitive(reader);
}

}  // namespace VelmarTools::ECSGame::DataMigration::WorldMetaDataUtils
