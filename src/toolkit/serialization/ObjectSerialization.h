#pragma once

#include "engine/types/Value.h"
#include "toolkit/Prelude.h"
#include "toolkit/serialization/SerializationUtils.h"

// Any value that the type registry can describe, as the name of its type followed by its JSON.
namespace VelmarTools::SerializationUtils {

/// Nothing for a null value; `std::invalid_argument` for a type that is not registered.
std::optional<Bytes> SerializeToByteArray(const Value& obj);
std::optional<std::string> EncodeToString(const Value& val);

/// Holds the decoded object. Data of another type is an `InvalidConversionError`, raised before
/// anything is built; damaged data is a `FormatError`.
Value Deserialize(const Type& type, std::span<const std::uint8_t> data, int dataLength);

/// From the first `dataLength` bytes, or from all for -1.
template <class T>
std::optional<T> Deserialize(const std::optional<Bytes>& data, int dataLength = -1) {
    if (!data) return std::nullopt;
    return std::move(Deserialize(TypeOf<T>(), *data, dataLength).template As<T>());
}

template <class T>
std::optional<T> DecodeFromString(std::string_view encodedString) {
    return Deserialize<T>(DecodeFromString(encodedString));
}

}  // namespace VelmarTools::SerializationUtils
