#include "engine/render/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "engine/render/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr int pixelsPerEm = 64;
constexpr float emsPerUnit = 1.0f / (64 * pixelsPerEm);  // FreeType counts in 64ths of a pixel.

PerRun<std::map<std::string, std::shared_ptr<Font>, std::less<>>> loadedFonts;

struct DefaultFont {
    std::shared_ptr<Font> font = Font::Load("fonts/Quicksand-Bold.ttf");
};

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_GlyphSlot Load(char32_t character) const {
        const FT_Error error =
            FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        return error ? nullptr : face->glyph;
    }

    std::string file;  // FreeType reads from it for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, GlyphPicture> pictures;
    GlyphAtlas atlas;
};

Font::Font(std::string_view file) : face_(std::make_unique<Face>()) {
    face_->file = Resources::Read(file).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
    if (FT_Init_FreeType(&face_->library) ||
        FT_New_Memory_Face(face_->library, bytes, std::ssize(face_->file), 0, &face_->face) ||
        FT_Set_Pixel_Sizes(face_->face, 0, pixelsPerEm)) {
        throw std::runtime_error(fmt::format("The font \"{}\" is missing or damaged", file));
    }
    material_.SetFloat("_Steepness", GlyphAtlas::side / (2 * reach * pixelsPerEm));
    const FT_Int spread = static_cast<FT_Int>(reach * pixelsPerEm);
    FT_Property_Set(face_->library, "bsdf", "spread", &spread);
    if (const FT_GlyphSlot capital = face_->Load(U'H')) {
        face_->capHeight = static_cast<float>(capital->metrics.horiBearingY) * emsPerUnit;
    }
}

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Load(std::string_view file) {
    const auto found = loadedFonts->find(file);
    if (found != loadedFonts->end()) return found->second;
    return loadedFonts->emplace(file, std::make_shared<Font>(file)).first->second;
}

const std::shared_ptr<Font>& Font::Default() {
    return Service<DefaultFont>().font;
}

float Font::ascent() const {
    return static_cast<float>(face_->face->ascender) / face_->face->units_per_EM;
}

float Font::descent() const {
    return static_cast<float>(-face_->face->descender) / face_->face->units_per_EM;
}

float Font::capHeight() const {
    return face_->capHeight;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = face_->advances.try_emplace(character);
    if (isNew) {
        const FT_GlyphSlot glyph = face_->Load(character);
        entry->second = glyph ? static_cast<float>(glyph->advance.x) * emsPerUnit : 0;
    }
    return entry->second;
}

const GlyphPicture& Font::Picture(char32_t character) {
    auto& pictures = face_->pictures;
    if (const auto known = pictures.find(character); known != pictures.end()) return known->second;

    // Distances taken from the filled glyph are faster than those from its outline, and are not
    // fooled by contours that overlap.
    const FT_GlyphSlot glyph = face_->Load(character);
    if (!glyph || glyph->outline.n_points == 0 || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) {
        return pictures[character];
    }
    const int width = static_cast<int>(glyph->bitmap.width);
    const int height = static_cast<int>(glyph->bitmap.rows);
    const auto add = [&] {
        return face_->atlas.Add(glyph->bitmap.buffer, width, height, glyph->bitmap.pitch);
    };
    std::optional<Vec2> corner = add();
    if (!corner) {  // Start afresh: the glyphs still in use come back as they are drawn.
        pictures.clear();
        face_->atlas.Clear();
        corner = add();
    }
    if (!corner) return pictures[character];

    const Vec2 size(width, height);
    const Vec2 min(glyph->bitmap_left, glyph->bitmap_top - height);
    const float em = pixelsPerEm;
    const float side = GlyphAtlas::side;
    return pictures[character] = {min / em, (min + size) / em, *corner / side,
                                  (*corner + size) / side};
}

const GlyphAtlas& Font::atlas() const {
    return face_->atlas;
}

}  // namespace Engine
