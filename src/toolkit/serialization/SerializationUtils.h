#pragma once

#include <concepts>
#include <optional>

#include "toolkit/serialization/BinaryStream.h"

namespace VelmarTools::SerializationUtils {

/// Standard Base64, filled with "=", without line breaks.
std::string EncodeToString(std::span<const std::uint8_t> encodedBytes);

/// Nothing for an empty text. Blanks and line breaks, which mail adds, are passed over; any other
/// departure from Base64 is a `FormatError`.
std::optional<Bytes> DecodeFromString(std::string_view encodedString);

/// A 32-bit count, then `serialize(item)` for each item.
template <class List, class Serialize>
void WriteList(const List& list, BinaryWriter& bw, Serialize serialize) {
    bw.WriteInt32(static_cast<std::int32_t>(list.size()));
    for (const auto& item : list) serialize(item);
}

template <std::derived_from<IBinarySerializable> T>
void WriteList(const std::vector<T>& list, BinaryWriter& bw) {
    WriteList(list, bw, [&bw](const T& item) { item.Write(bw); });
}

/// Replaces the list's items. After a failure it holds those read so far.
template <class T, class Deserialize>
void ReadList(std::vector<T>& list, BinaryReader& br, Deserialize deserialize) {
    list.clear();
    for (int left = br.ReadCount(); left > 0; --left) list.push_back(deserialize());
}

template <std::derived_from<IBinarySerializable> T>
void ReadList(std::vector<T>& list, BinaryReader& br) {
    ReadList(list, br, [&br] {
        T item;
        item.Read(br);
        return item;
    });
}

}  // namespace VelmarTools::SerializationUtils
