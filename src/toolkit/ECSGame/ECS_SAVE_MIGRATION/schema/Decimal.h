#pragma once

#include <cstdint>
#include <string>

namespace VelmarTools {
class BinaryReader;
class BinaryWriter;
}  // namespace VelmarTools

namespace VelmarTools::ECSGame::DataMigration {

/// The save format's decimal number: a 96-bit magnitude divided by a power of ten. It is only
/// stored and printed, so it has no arithmetic.
struct Decimal {
    static constexpr int maxScale = 28;

    uint32_t low = 0;
    uint32_t middle = 0;
    uint32_t high = 0;
    uint8_t scale = 0;  ///< Digits after the point.
    bool negative = false;

    void Write(BinaryWriter& writer) const;
    /// Throws FormatError for flags that no decimal has.
    static Decimal Read(BinaryReader& reader);
    std::string ToString() const;

    bool operator==(const Decimal&) const = default;
};

}  // namespace VelmarTools::ECSGame::DataMigration
