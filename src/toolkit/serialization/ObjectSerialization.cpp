/*
 * Stores a value as two strings, its type's name and then its JSON, and rebuilds it from them.
 * StoredName supplies the name on both sides: serializing writes it first, and Deserialize
 * compares it with the requested type before creating an object. Text output adds a Base64 step
 * over the same bytes.
 */
#include "toolkit/serialization/ObjectSerialization.h"

#include "engine/types/Json.h"

namespace VelmarTools::SerializationUtils {
namespace {

std::string StoredName(const Type& type) {
    // Containers add a suffix to their element's name, so a list of optional Foo is "Foo?[]", and
    // an opaque type at any depth throws. A map's key type does not appear. These names are part
    // of the stored format: changing one makes existing data fail the comparison in Deserialize.
    switch (type.kind) {
        case TypeKind::Opaque: throw std::invalid_argument(type.name + " is not registered");
        case TypeKind::List: return StoredName(*type.elementType) + "[]";
        case TypeKind::Map: return StoredName(*type.elementType) + "{}";
        case TypeKind::Optional: return StoredName(*type.elementType) + "?";
        default: return type.fullName;
    }
}

}  // namespace

std::optional<Bytes> SerializeToByteArray(const Value& obj) {
    if (!obj) return std::nullopt;
    BinaryWriter writer;
    writer.WriteString(StoredName(obj.type()));
    writer.WriteString(Json::Write(obj));
    return writer.bytes();
}

std::optional<std::string> EncodeToString(const Value& val) {
    const std::optional<Bytes> bytes = SerializeToByteArray(val);
    return bytes ? std::optional(EncodeToString(*bytes)) : std::nullopt;
}

Value Deserialize(const Type& type, std::span<const std::uint8_t> data, int dataLength) {
    // Cutting through a temporary reader turns a length beyond the data into a FormatError.
    // Negative values other than -1 become huge sizes and fail likewise. The resulting span views
    // the caller's bytes, not the temporary.
    if (dataLength != -1) data = BinaryReader(data).ReadBytes(static_cast<std::size_t>(dataLength));
    BinaryReader reader(data);
    if (const std::string name = reader.ReadString(); name != StoredName(type)) {
        throw InvalidConversionError("The data holds " + name + ", not " + StoredName(type));
    }
    const std::string json = reader.ReadString();
    Value object = Value::Create(type);
    if (const auto result = Json::Read(json, object); !result) {
        throw FormatError(result.problems.front());
    }
    return object;
}

}  // namespace VelmarTools::SerializationUtils
