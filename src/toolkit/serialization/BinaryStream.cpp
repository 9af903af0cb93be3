/*
 * Turns numbers, characters and text into a flat run of bytes and back. The writer appends to one
 * growing vector. The reader holds a view of bytes it does not own and consumes them through
 * ReadBytes, which checks what is left and then shrinks the view. Values carry no type tags, so
 * reads must repeat the order and types of the writes.
 */
#include "toolkit/serialization/BinaryStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "toolkit/text/Utf16.h"

namespace VelmarTools {
namespace {

static_assert(std::endian::native == std::endian::little,
              "Values are copied as they lie in memory");

constexpr unsigned moreBytesBit = 0x80;
// Five groups of 7 bits hold 35 bits, enough for any 32-bit length.
constexpr int longestLengthPrefix = 5;

template <class Value>
auto BytesOf(Value value) {
    return std::bit_cast<std::array<std::uint8_t, sizeof(Value)>>(value);
}

template <class Value>
Value ReadValue(BinaryReader& reader) {
    Value value;
    // Copying avoids any demand on alignment, since a value can start at any offset in the data.
    std::memcpy(&value, reader.ReadBytes(sizeof value).data(), sizeof value);
    return value;
}

}  // namespace

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteBytes(BytesOf(value));
}
void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteBytes(BytesOf(value));
}
void BinaryWriter::WriteFloat(float value) {
    WriteBytes(BytesOf(value));
}
void BinaryWriter::WriteDouble(double value) {
    WriteBytes(BytesOf(value));
}

void BinaryWriter::WriteChar(char16_t value) {
    // A lone surrogate has no valid UTF-8 form, so a character that needs a pair has to be written
    // as a string.
    if (IsSurrogate(value)) throw FormatError("Half of a surrogate pair cannot be written");
    std::string encoded;
    AppendUtf8(encoded, value);
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void BinaryWriter::WriteString(std::string_view value) {
    std::size_t length = value.size();
    // Each pass emits the low 7 bits with the top bit set to announce another byte. A length of
    // 300 gives 0xAC, then 300 >> 7 = 2 gives 0x02. Lengths below 128, including 0, take one byte.
    for (; length >= moreBytesBit; length >>= 7) {
        WriteByte(static_cast<std::uint8_t>(length | moreBytesBit));
    }
    WriteByte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> values) {
    bytes_.insert(bytes_.end(), values.begin(), values.end());
}

std::int32_t BinaryReader::ReadInt32() {
    return ReadValue<std::int32_t>(*this);
}
std::int64_t BinaryReader::ReadInt64() {
    return ReadValue<std::int64_t>(*this);
}
float BinaryReader::ReadFloat() {
    return ReadValue<float>(*this);
}
double BinaryReader::ReadDouble() {
    return ReadValue<double>(*this);
}

char16_t BinaryReader::ReadChar() {
    // The leading one bits of the first UTF-8 byte give the sequence's length: 0xE2 has three, so
    // three bytes, while ASCII has none and is raised to one. With no data left, asking for one
    // byte lets ReadBytes raise its error instead of touching front().
    const int length = rest_.empty() ? 1 : std::max(1, std::countl_one(rest_.front()));
    const auto bytes = ReadBytes(length);
    const std::string encoded(bytes.begin(), bytes.end());
    const std::u16string units = ToUtf16(encoded);
    // A character that needs two UTF-16 units is refused, and so are bytes that do not come back
    // unchanged when encoded again.
    if (units.size() != 1 || ToUtf8(units) != encoded) throw FormatError("Invalid character");
    return units.front();
}

std::string BinaryReader::ReadString() {
    std::uint64_t length = 0;
    for (int i = 0; i < longestLengthPrefix; ++i) {
        const std::uint8_t group = ReadByte();
        // Undoes WriteString: 0xAC gives 44, then 0x02 shifted by 7 adds 256, which makes 300. The
        // 64-bit type leaves room for the fifth group, shifted by 28.
        length |= static_cast<std::uint64_t>(group & ~moreBytesBit) << (7 * i);
        if ((group & moreBytesBit) == 0) {
            const auto bytes = ReadBytes(length);
            return {bytes.begin(), bytes.end()};
        }
    }
    throw FormatError("Invalid text length");
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    // The check comes before the view moves, so a failed read consumes nothing. The returned span
    // points into the source bytes and is valid only as long as they are.
    if (count > rest_.size()) throw FormatError("The data ends early");
    const auto bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

int BinaryReader::ReadCount() {
    const int count = std::max(0, ReadInt32());
    // Items take at least a byte each, so a larger count must be damaged; refusing it here stops a
    // caller from looping or reserving memory for it.
    if (count > std::ssize(rest_)) throw FormatError("A list is longer than the data left");
    return count;
}

}  // namespace VelmarTools
