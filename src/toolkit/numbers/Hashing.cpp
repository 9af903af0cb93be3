/*
 * Hashes UTF-16 units into two halves, even positions in one and odd in the other, then combines
 * them, with unsigned arithmetic that wraps on overflow.
 */
#include "toolkit/numbers/Hashing.h"

#include <array>

#include "toolkit/text/Utf16.h"

namespace VelmarTools::Utils {

std::int32_t TextHash(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    std::array<std::uint32_t, 2> halves{5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& half = halves[i % 2];
        half = (half * 33) ^ units[i];
    }
    return static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941U);
}

}  // namespace VelmarTools::Utils
