#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Engine {

class GlyphAtlas;

/// Where a glyph's signed distance picture lies.
struct GlyphPicture {
    Vec2 min{0, 0}, max{0, 0};  // From the pen, in ems; equal for a blank glyph.
    Vec2 uvMin{0, 0}, uvMax{0, 0};
};

/// A typeface. All measures are in ems; measuring needs no graphics context.
class Font {
public:
    /// How far from a glyph's edge its picture knows the distance.
    static constexpr float reach = 0.1875f;

    /// Throws when the file is missing from the resource store or is no font.
    explicit Font(std::string_view file);
    ~Font();

    /// The run's one font of that file. Throws as the constructor does.
    static const std::shared_ptr<Font>& Load(std::string_view file);
    /// The game's typeface.
    static const std::shared_ptr<Font>& Default();

    float ascent() const;
    float descent() const;
    float capHeight() const;
    float Advance(char32_t character);

    /// Draws the glyph into the atlas on first use.
    const GlyphPicture& Picture(char32_t character);
    /// Starts drawing those of these glyphs that are not drawn yet on other threads, in small
    /// batches, for `Picture` to take. `Picture` waits only for the batch that holds its glyph.
    void Prefetch(std::u32string_view characters);
    const GlyphAtlas& atlas() const;
    /// Fills the atlas's glyphs out to the level in each vertex's `extra`.
    const Material& material() const { return material_; }
    /// The level that lies `distance` outside a glyph's edge.
    static float LevelAt(float distance) { return 128.0f / 255 * (1 - distance / reach); }

private:
    struct Face;
    std::unique_ptr<Face> face_;
    Material material_{"Text"};
};

}  // namespace Engine
