/*
 * Describes the engine's vectors, colours and rectangles to the type registry; the names and the
 * order of the fields matter, since JSON objects use the names as keys and JSON arrays fill the
 * fields in that order.
 */
#include "engine/types/EngineTypes.h"

#include <charconv>

#include "engine/core/Math.h"
#include "engine/types/TypeBuilder.h"

namespace Engine {
namespace {

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Stopping early means a character that is no hex digit, as in "#12G456". Overflow cannot
    // occur, as eight digits fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // With an alpha, the colour is in the upper 24 bits: "#FF000080" gives 0xFF0000 and 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Color::FromHex(bits)
                            : Color::FromHex(bits >> 8, float(bits & 0xFF) / 255);
}

}  // namespace

void RegisterEngineTypes() {
    RegisterStruct<Vec2>("Engine.Vec2", engineModule).Field("x", &Vec2::x).Field("y", &Vec2::y);
    RegisterStruct<Vec2i>("Engine.Vec2i", engineModule).Field("x", &Vec2i::x).Field("y", &Vec2i::y);
    RegisterStruct<Vec3>("Engine.Vec3", engineModule)
        .Field("x", &Vec3::x)
        .Field("y", &Vec3::y)
        .Field("z", &Vec3::z);
    RegisterStruct<Vec4>("Engine.Vec4", engineModule)
        .Field("x", &Vec4::x)
        .Field("y", &Vec4::y)
        .Field("z", &Vec4::z)
        .Field("w", &Vec4::w);
    RegisterStruct<Color>("Engine.Color", engineModule)
        .FromText(ParseColor)
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a);
    RegisterStruct<Rect>("Engine.Rect", engineModule)
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}

}  // namespace Engine
