/*
 * Loads fonts through FreeType and turns characters into signed distance pictures in an atlas,
 * measured in ems. Prefetch lets other threads draw glyphs in batches, and Picture collects them,
 * or draws a glyph itself, and puts it into the atlas. Advances and pictures are kept once found.
 * The caches have no lock, and the threads touch none of them: they read the font's bytes and hand
 * back their results through futures.
 */
#include "engine/render/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "engine/render/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr int pixelsPerEm = 64;
// An advance of 2048 units is 2048 / 4096 = 0.5 em.
constexpr float emsPerUnit = 1.0f / (64 * pixelsPerEm);  // FreeType counts in 64ths of a pixel.
// A glyph takes a few milliseconds: a batch is over soon after it is first needed.
constexpr size_t glyphsPerBatch = 24;

PerRun<std::map<std::string, std::shared_ptr<Font>, std::less<>>> loadedFonts;

struct DefaultFont {
    std::shared_ptr<Font> font = Font::Load("fonts/Quicksand-Bold.ttf");
};

/// A glyph's signed distances, rows from the top.
struct Distances {
    std::vector<uint8_t> rows;
    int width = 0, height = 0, left = 0, top = 0;
};

// On failure the library may already exist, so the caller has to release it either way.
bool Open(FT_Library& library, FT_Face& face, const std::string& file) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, bytes, std::ssize(file), 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm)) {
        return false;
    }
    // The renderer named here makes distances from a filled bitmap, the way DrawDistances uses it.
    // Each library has its own setting, so every batch has to come through Open too.
    const FT_Int spread = static_cast<FT_Int>(Font::reach * pixelsPerEm);
    FT_Property_Set(library, "bsdf", "spread", &spread);
    return true;
}

FT_GlyphSlot LoadGlyph(FT_Face face, char32_t character) {
    const FT_Error error = FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return error ? nullptr : face->glyph;
}

/// Nothing for a blank glyph.
std::optional<Distances> DrawDistances(FT_Face face, char32_t character) {
    // Distances taken from the filled glyph are faster than those from its outline, and are not
    // fooled by contours that overlap.
    const FT_GlyphSlot glyph = LoadGlyph(face, character);
    // The first rendering fills the glyph's bitmap and the second replaces it with distances made
    // from that. A space has no outline points and ends here.
    if (!glyph || glyph->outline.n_points == 0 || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) {
        return std::nullopt;
    }
    const FT_Bitmap& bitmap = glyph->bitmap;
    Distances distances{{},
                        static_cast<int>(bitmap.width),
                        static_cast<int>(bitmap.rows),
                        glyph->bitmap_left,
                        glyph->bitmap_top};
    for (int row = 0; row < distances.height; ++row) {
        // The pitch is the step between rows in memory and may exceed the width, so rows are
        // copied one by one and packed tightly. The copy is needed because the next glyph loaded
        // reuses the slot.
        const uint8_t* start = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        distances.rows.insert(distances.rows.end(), start, start + distances.width);
    }
    return distances;
}

}  // namespace

struct Font::Face {
    /// Glyphs that another thread draws.
    struct Batch {
        std::u32string characters;
        // Destroying a future from std::async waits for its thread, so a batch cannot outlive the
        // bytes it reads.
        std::future<std::unordered_map<char32_t, std::optional<Distances>>> drawn;
    };

    // Releasing the library also releases the faces opened from it. This runs too when Font's
    // constructor throws.
    ~Face() { FT_Done_FreeType(library); }

    FT_GlyphSlot Load(char32_t character) const { return LoadGlyph(face, character); }

    std::string file;  // FreeType reads from it for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, GlyphPicture> pictures;
    GlyphAtlas atlas;
    // Each ends before the file does.
    std::vector<Batch> drawing;
    // Glyphs that came back with a batch but have not been asked for yet.
    std::unordered_map<char32_t, std::optional<Distances>> drawn;
};

Font::Font(std::string_view file) : face_(std::make_unique<Face>()) {
    face_->file = Resources::Read(file).value_or("");
    if (!Open(face_->library, face_->face, face_->file)) {
        throw std::runtime_error(fmt::format("The font \"{}\" is missing or damaged", file));
    }
    // The atlas's side over the full span of the distances, which reach `reach * pixelsPerEm`
    // pixels to either side of an edge.
    material_.SetFloat("_Steepness", GlyphAtlas::side / (2 * reach * pixelsPerEm));
    if (const FT_GlyphSlot capital = face_->Load(U'H')) {
        // The bearing is the height of the letter's top above the baseline.
        face_->capHeight = static_cast<float>(capital->metrics.horiBearingY) * emsPerUnit;
    }
}

// Skips characters that are already in the atlas, drawn, being drawn or listed twice. 60 new ones
// make batches of 24, 24 and 12.
void Font::Prefetch(std::u32string_view characters) {
    std::u32string wanted;
    for (const char32_t character : characters) {
        const bool isPending = std::ranges::any_of(face_->drawing, [&](const Face::Batch& batch) {
            return batch.characters.find(character) != std::u32string::npos;
        });
        if (!face_->pictures.contains(character) && !face_->drawn.contains(character) &&
            !isPending && wanted.find(character) == std::u32string::npos) {
            wanted += character;
        }
    }
    // A face of its own for each batch, as a face serves one thread at a time.
    for (size_t start = 0; start < wanted.size(); start += glyphsPerBatch) {
        std::u32string batch = wanted.substr(start, glyphsPerBatch);
        // The thread gets its own copy of the characters, because the original is moved into the
        // list below. When its face cannot be opened the result is empty, and Picture draws the
        // glyphs itself.
        auto drawn = std::async(std::launch::async, [&file = face_->file, batch] {
            std::unordered_map<char32_t, std::optional<Distances>> drawn;
            FT_Library library = nullptr;
            FT_Face face = nullptr;
            if (Open(library, face, file)) {
                for (const char32_t character : batch)
                    drawn[character] = DrawDistances(face, character);
            }
            FT_Done_FreeType(library);
            return drawn;
        });
        face_->drawing.push_back({std::move(batch), std::move(drawn)});
    }
}

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Load(std::string_view file) {
    const auto found = loadedFonts->find(file);
    if (found != loadedFonts->end()) return found->second;
    // The font is built before the entry is made, so one that throws leaves nothing behind in the
    // map.
    return loadedFonts->emplace(file, std::make_shared<Font>(file)).first->second;
}

const std::shared_ptr<Font>& Font::Default() {
    return Service<DefaultFont>().font;
}

float Font::ascent() const {
    return static_cast<float>(face_->face->ascender) / face_->face->units_per_EM;
}

float Font::descent() const {
    // FreeType counts the descender as negative below the baseline: -250 at 1000 units per em
    // gives 0.25.
    return static_cast<float>(-face_->face->descender) / face_->face->units_per_EM;
}

float Font::capHeight() const {
    return face_->capHeight;
}

// A glyph that fails to load is remembered with an advance of 0 and is not tried again.
float Font::Advance(char32_t character) {
    const auto [entry, isNew] = face_->advances.try_emplace(character);
    if (isNew) {
        const FT_GlyphSlot glyph = face_->Load(character);
        entry->second = glyph ? static_cast<float>(glyph->advance.x) * emsPerUnit : 0;
    }
    return entry->second;
}

// The reference lasts until a later call finds the atlas full and clears the pictures, so it
// should not be kept across calls.
const GlyphPicture& Font::Picture(char32_t character) {
    auto& pictures = face_->pictures;
    if (const auto known = pictures.find(character); known != pictures.end()) return known->second;

    const auto batch = std::ranges::find_if(face_->drawing, [&](const Face::Batch& each) {
        return each.characters.find(character) != std::u32string::npos;
    });
    if (batch != face_->drawing.end()) {
        // Waits for the whole batch, not just this glyph. A future gives its result once, so the
        // batch is dropped afterwards.
        face_->drawn.merge(batch->drawn.get());
        face_->drawing.erase(batch);
    }
    std::optional<Distances> distances;
    if (const auto early = face_->drawn.find(character); early != face_->drawn.end()) {
        distances = std::move(early->second);
        // The distances go into the atlas now and are not kept; after the atlas is cleared, the
        // glyph is drawn anew.
        face_->drawn.erase(early);
    } else {
        distances = DrawDistances(face_->face, character);
    }
    // A blank glyph gets an empty picture, which is stored so that it is not drawn again.
    if (!distances) return pictures[character];
    const auto add = [&] {
        return face_->atlas.Add(distances->rows.data(), distances->width, distances->height,
                                distances->width);
    };
    std::optional<Vec2> corner = add();
    if (!corner) {  // Start afresh: the glyphs still in use come back as they are drawn.
        // Pictures hold places in the atlas, so both are emptied together; one left over would
        // show another glyph's pixels.
        pictures.clear();
        face_->atlas.Clear();
        corner = add();
    }
    // Too large even for an empty atlas: the character is stored as blank.
    if (!corner) return pictures[character];

    const Vec2 size(distances->width, distances->height);
    // The bitmap's top counts up from the baseline. Left 4, top 48 and a size of 40 by 56 give
    // corners (4, -8) and (44, 48), in ems (0.0625, -0.125) and (0.6875, 0.75).
    const Vec2 min(distances->left, distances->top - distances->height);
    const float em = pixelsPerEm;
    const float side = GlyphAtlas::side;
    return pictures[character] = {min / em, (min + size) / em, *corner / side,
                                  (*corner + size) / side};
}

const GlyphAtlas& Font::atlas() const {
    return face_->atlas;
}

}  // namespace Engine
