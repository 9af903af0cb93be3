#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VelmarTools {

using Bytes = std::vector<std::uint8_t>;

/// Data that ends early or breaks its encoding.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects little-endian values in memory.
class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// As UTF-8; a surrogate is a `FormatError`.
    void WriteChar(char16_t value);
    /// The byte count in groups of 7 bits, lowest first, then the UTF-8 text.
    void WriteString(std::string_view value);
    void WriteBytes(std::span<const std::uint8_t> values);

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

/// Reads what `BinaryWriter` wrote, from bytes that must outlive it. It never reads or allocates
/// beyond them: damaged data is a `FormatError`.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
    explicit BinaryReader(Bytes&&) = delete;

    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }
    bool ReadBool() { return ReadByte() != 0; }
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    char16_t ReadChar();
    std::string ReadString();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    /// The length of a list whose items take at least a byte each; a negative one reads as 0.
    int ReadCount();

    std::size_t remaining() const { return rest_.size(); }

private:
    std::span<const std::uint8_t> rest_;
};

/// A record that writes itself. `Read` replaces its whole content.
class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;
    virtual void Write(BinaryWriter& bw) const = 0;
    virtual void Read(BinaryReader& br) = 0;

    bool operator==(const IBinarySerializable&) const = default;
};

}  // namespace VelmarTools
