#pragma once

#include <string_view>

#include "content/Prelude.h"
#include "engine/core/Math.h"

namespace Brova::Content {

/// A colour that controls are drawn in.
struct Tone {
    std::string_view name;  ///< Ends the names of its pictures.
    Color face;
    Color lip;  ///< The dark edge, which also outlines lettering on the face.
};

namespace palette {

inline constexpr Tone green{"green", Color::FromHex(0x6CC93C), Color::FromHex(0x27781F)};
inline constexpr Tone blue{"blue", Color::FromHex(0x56B0EE), Color::FromHex(0x2563AE)};
inline constexpr Tone pink{"pink", Color::FromHex(0xF66E82), Color::FromHex(0xB02E50)};
inline constexpr Tone gold{"gold", Color::FromHex(0xFFC23E), Color::FromHex(0xBE6A14)};
inline constexpr Tone plum{"plum", Color::FromHex(0xAC80EA), Color::FromHex(0x613AA6)};
/// Buttons only: the disabled look.
inline constexpr Tone grey{"grey", Color::FromHex(0xBDB5C4), Color::FromHex(0x756A7E)};

inline constexpr Color cocoa = Color::FromHex(0x7B4B3B);  ///< Text on ivory.
inline constexpr Color sand = Color::FromHex(0xE3C49A);   ///< Lines on ivory.
inline constexpr Color ivory = Color::FromHex(0xFFF6E4);
inline constexpr Color sun = Color::FromHex(0xFFE070);
inline constexpr Color amber = Color::FromHex(0x984C0C);  ///< Outlines golden text on ivory.
inline constexpr Color dusk =
    Color::FromHex(0x341552);  ///< Dims what lies under a window or a text.
inline constexpr Color teal = Color::FromHex(0x3FB3AC);
inline constexpr Color deepTeal = Color::FromHex(0x1F7A78);
inline constexpr Color shadow = Color::FromHex(0x4A1F35);

}  // namespace palette

}  // namespace Brova::Content
