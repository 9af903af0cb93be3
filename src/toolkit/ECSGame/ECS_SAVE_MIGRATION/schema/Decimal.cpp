/*
 * Encodes a Decimal as four 32-bit words, the magnitude from low to high and then the flags, and
 * prints it.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/Decimal.h"

#include <fmt/format.h>

#include "toolkit/serialization/BinaryStream.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

constexpr uint32_t signBit = 1u << 31;
constexpr int scaleShift = 16;

// A negative value with scale 2 gives 0x80020000.
uint32_t Flags(const Decimal& value) {
    return uint32_t{value.scale} << scaleShift | (value.negative ? signBit : 0);
}

}  // namespace

void Decimal::Write(BinaryWriter& writer) const {
    for (uint32_t word : {low, middle, high, Flags(*this)}) {
        writer.WriteInt32(static_cast<int32_t>(word));
    }
}

Decimal Decimal::Read(BinaryReader& reader) {
    Decimal value;
    uint32_t flags = 0;
    for (uint32_t* word : {&value.low, &value.middle, &value.high, &flags}) {
        *word = static_cast<uint32_t>(reader.ReadInt32());
    }
    value.scale = static_cast<uint8_t>(flags >> scaleShift);
    value.negative = (flags & signBit) != 0;
    // Packing the parsed parts again exposes stray bits: 0x01020000 is cut to scale 2, which packs
    // to 0x00020000 and so differs.
    if (flags != Flags(value) || value.scale > maxScale) throw FormatError("Invalid decimal");
    return value;
}

std::string Decimal::ToString() const {
    const __uint128_t magnitude = __uint128_t{high} << 64 | __uint128_t{middle} << 32 | low;
    // Padding to scale + 1 digits guarantees one before the point: magnitude 5 with scale 2
    // becomes 005 and then 0.05.
    std::string digits = fmt::format("{:0{}}", magnitude, scale + 1);
    if (scale > 0) digits.insert(digits.size() - scale, ".");
    return negative ? "-" + digits : digits;
}

}  // namespace VelmarTools::ECSGame::DataMigration
