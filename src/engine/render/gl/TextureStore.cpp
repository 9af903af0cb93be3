/*
 * Makes GL textures on demand, keyed by the address of the Texture, and drops them again. Obtain
 * is the way in: on first use it hands over to Create, which picks a route for silhouettes, glyph
 * atlases, render targets, pictures in memory and pictures from files. PrefetchPictures can decode
 * files early, and Load then takes over the result. BeginFrame sets the screen class that Load
 * goes by; EndFrame evicts file pictures over the budget, using the frame numbers that Obtain
 * stamped. The upload helpers act on whatever texture is bound, so their callers bind first.
 */
#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <future>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The budgets count only pictures from files, because Load can read those back after an eviction.
// 32 << 20 is 32 MiB.
constexpr size_t smallScreenByteBudget = 32 << 20;
constexpr size_t largeScreenByteBudget = 96 << 20;
constexpr int pixelsOfALargePicture = 750'000;
// Level 3 has an eighth of the picture's side: a picture 1024 wide is searched at 128. A shorter
// chain is searched at its last level.
constexpr int mipmapsSearchedForCore = 3;
constexpr int silhouetteMipmapSide = 64;  // Blurs finer than this level's texels are rare.
// A larger silhouette has a texture of its own. Each has clear outermost texels, so one never
// reads another's through filtering.
constexpr int silhouetteSlotSide = 128;
// 512 / 128 gives 4 slots in a row and 16 in a page.
constexpr int silhouettePageSide = 512;
constexpr int silhouetteSlotsPerRow = silhouettePageSide / silhouetteSlotSide;
constexpr int silhouetteSlotsPerPage = silhouetteSlotsPerRow * silhouetteSlotsPerRow;

void SetSampling(GLint minFilter, TextureWrap wrap) {
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

/// Premultiplied, with every mipmap level.
struct MipChain {
    std::vector<Bitmap> levels;
    TextureCore core;
};

/// Mipmaps are made here because a software renderer would compile a shader to make them.
MipChain MakeMipChain(Bitmap picture) {
    // An empty picture becomes a single pixel, because GL storage needs sides of at least 1 and
    // bit_width(0) would give a chain without levels.
    if (picture.pixels().empty()) picture = Bitmap(1, 1);
    // Comes before the halving, so that the colour of clear pixels does not bleed into the smaller
    // levels.
    picture.Premultiply();
    // A side of 300 gives 9 levels: 300, 150, 75, 37, 18, 9, 4, 2, 1. GL rounds down like this,
    // and Halved has to give the same sizes for the uploads to fit.
    const auto count = static_cast<int>(
        std::bit_width(static_cast<unsigned>(std::max(picture.width(), picture.height()))));
    MipChain chain;
    chain.levels.reserve(static_cast<size_t>(count));
    chain.levels.push_back(std::move(picture));
    for (int level = 1; level < count; ++level)
        chain.levels.push_back(chain.levels.back().Halved());
    chain.core = TextureCore::Find(
        chain.levels[static_cast<size_t>(std::min(mipmapsSearchedForCore, count - 1))]);
    return chain;
}

// Fills the bound texture. Storage from glTexStorage2D cannot be resized, so a picture wanted at
// another size needs Forget and then a fresh Obtain.
void UploadPicture(const MipChain& chain, TextureWrap wrap, TextureStore::Entry& entry) {
    const Bitmap& top = chain.levels.front();
    entry.core = chain.core;
    entry.size = {top.width(), top.height()};
    // Stored in the entry because the chain is gone by the time MakeSilhouette asks for the
    // picture's alpha.
    entry.coarse = AlphaLevel::Within(chain.levels, silhouetteMipmapSide);
    const auto count = static_cast<int>(chain.levels.size());
    entry.levels = count;
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, top.width(), top.height());
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, wrap);
    for (int level = 0; level < count; ++level) {
        const Bitmap& picture = chain.levels[static_cast<size_t>(level)];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width(), picture.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.pixels().data());
    }
}

// The limit itself counts as large: on a small screen 1000 by 750 is halved, while 1024 by 512, or
// 524,288 pixels, stays whole.
bool IsHalved(Vec2i size, bool smallScreen) {
    return smallScreen && size.x * size.y >= pixelsOfALargePicture;
}

bool IsSmallScreen(int pictureWidth) {
    return 2 * pictureWidth <= Screen::layoutWidth;
}

/// Left to itself the allocator moves pictures into its heap, which then grows with every level.
/// Blocks above a fixed threshold go back to the system when they are freed.
void ReturnPicturesToTheSystem() {
#ifdef __GLIBC__
    // 256 KiB is a 256 by 256 picture at 4 bytes a pixel. Setting the threshold by hand also stops
    // glibc from raising it as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

// The chain comes from a worker thread. Destroying or overwriting a future from std::async waits
// for that thread, so dropping one of these can block.
struct Prefetched {
    Vec2i size{0, 0};  // Of the file's picture.
    bool halved = false;
    std::future<std::optional<MipChain>> chain;
};

using PrefetchedPictures = std::map<std::string, Prefetched, std::less<>>;

// Expects the new texture to be bound already. Sides of 0 are raised to 1, as glTexStorage2D
// rejects them.
GLuint MakeFramebuffer(const RenderTarget& target, GLuint texture) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    glTexStorage2D(GL_TEXTURE_2D, 1, TargetStorage(target.format(), extensions ? extensions : ""),
                   std::max(target.width(), 1), std::max(target.height(), 1));
    SetSampling(GL_LINEAR, TextureWrap::Clamp);

    // A target may first be needed in the middle of drawing into another.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Fresh storage has undefined contents, hence the clear. glClearBufferfv obeys the scissor
    // box, which would otherwise leave part of the target unset.
    glDisable(GL_SCISSOR_TEST);
    const GLfloat clear[4] = {};
    glClearBufferfv(GL_COLOR, 0, clear);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
    return framebuffer;
}

}  // namespace

// OpenGL ES 3.0 can sample RGBA16F but cannot draw into it unless one of these extensions is
// present.
unsigned TargetStorage(TargetFormat wanted, std::string_view extensions) {
    if (wanted == TargetFormat::Bytes) return GL_RGBA8;
    const auto has = [&](std::string_view name) {
        return extensions.find(name) != extensions.npos;
    };
    return has("GL_EXT_color_buffer_half_float") || has("GL_EXT_color_buffer_float") ? GL_RGBA16F
                                                                                     : GL_RGBA8;
}

// Files are read on the calling thread, then each is decoded and halved on a thread of its own.
// The upload is left to Load, so the workers need no GL context. The width should give the same
// screen class that BeginFrame will, or the large pictures are decoded twice.
void PrefetchPictures(std::span<const std::string> files, int screenWidth) {
    ReturnPicturesToTheSystem();
    auto& prefetched = Service<PrefetchedPictures>();
    for (const std::string& file : files) {
        std::string data = Resources::Read(file).value_or("");
        const Vec2i size = Bitmap::WebpSize(data);
        const bool halved = IsHalved(size, IsSmallScreen(screenWidth));
        auto chain = std::async(std::launch::async, [data = std::move(data), halved] {
            std::optional<Bitmap> picture = Bitmap::DecodeWebp(data, halved);
            return picture ? std::optional(MakeMipChain(std::move(*picture))) : std::nullopt;
        });
        prefetched.insert_or_assign(file, Prefetched{size, halved, std::move(chain)});
    }
}

TextureStore::TextureStore() {
    ReturnPicturesToTheSystem();
}

// Needs the GL context to be current still. Forgetting the last silhouette of a page deletes the
// page's texture too.
TextureStore::~TextureStore() {
    while (!entries_.empty()) Forget(*entries_.begin()->first);
}

const TextureStore::Entry& TextureStore::Obtain(const Texture& texture) {
    // References into an unordered_map survive insertions. MakeSilhouette depends on it: it calls
    // Obtain for its source while this entry is still being filled.
    Entry& entry = entries_[&texture];
    if (entry.name == 0) Create(texture, entry);
    // Create gives an atlas only its storage; the pixels arrive here, and again after each change
    // of revision. Only as many rows are sent as rows() holds.
    if (entry.atlas && entry.atlas->revision() != entry.atlasRevision) {
        const auto rows = entry.atlas->rows();
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::side,
                        static_cast<int>(rows.size()) / GlyphAtlas::side, GL_RED, GL_UNSIGNED_BYTE,
                        rows.data());
        entry.atlasRevision = entry.atlas->revision();
    }
    entry.lastFrame = frame_;
    return entry;
}

// Silhouettes are handled first because they may live in a shared page and need no GL name of
// their own. The other branches rely on the bind made here.
void TextureStore::Create(const Texture& texture, Entry& entry) {
    if (const auto* silhouette = dynamic_cast<const SilhouetteTexture*>(&texture)) {
        return MakeSilhouette(*silhouette, entry);
    }
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.atlas = dynamic_cast<const GlyphAtlas*>(&texture);
    if (entry.atlas) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::side, GlyphAtlas::side);
        SetSampling(GL_LINEAR, TextureWrap::Clamp);
    } else if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        entry.framebuffer = MakeFramebuffer(*target, entry.name);
    } else if (texture.file_.empty()) {
        UploadPicture(MakeMipChain(texture.pixels_), texture.wrap(), entry);
    } else {
        Load(texture, entry);
    }
}

void TextureStore::Load(const Texture& texture, Entry& entry) {
    std::optional<MipChain> chain;
    auto& prefetched = Service<PrefetchedPictures>();
    if (const auto found = prefetched.find(texture.file_); found != prefetched.end()) {
        Prefetched early = std::move(found->second);
        // A prefetched chain serves once. After an eviction the picture is read from its file
        // again.
        prefetched.erase(found);
        entry.halved = early.halved;
        // If the screen class has changed so that a large picture is now wanted at its other size,
        // the chain is left unused and the file is decoded again below. A worker that failed to
        // decode leads there too, which is where the error is logged.
        if (early.halved == IsHalved(early.size, smallScreen_)) chain = early.chain.get();
    }
    if (!chain) {
        const std::string file = Resources::Read(texture.file_).value_or("");
        entry.halved = IsHalved(Bitmap::WebpSize(file), smallScreen_);
        std::optional<Bitmap> picture = Bitmap::DecodeWebp(file, entry.halved);
        if (!picture) {
            Log::Error("The picture \"{}\" is missing or damaged", texture.file_);
            // Drawing goes on with a default Bitmap, which MakeMipChain turns into one pixel if it
            // is empty.
            picture.emplace();
        }
        // Measured before the picture is moved away. Each level has a quarter of the bytes of the
        // one above, so the whole chain comes to about 4/3 of the top: 4,194,304 bytes for 1024 by
        // 1024 become 5,592,405.
        entry.reloadableBytes = picture->pixels().size_bytes() * 4 / 3;
        chain = MakeMipChain(std::move(*picture));
    } else {
        entry.reloadableBytes = chain->levels.front().pixels().size_bytes() * 4 / 3;
    }
    reloadableBytes_ += entry.reloadableBytes;
    UploadPicture(*chain, texture.wrap(), entry);
}

void TextureStore::MakeSilhouette(const SilhouetteTexture& silhouette, Entry& entry) {
    // Must come before the binds below, since it may create and bind the source's texture.
    const Entry& source = Obtain(silhouette.source());
    const Bitmap shadow = Silhouette(source.coarse, source.size, silhouette.blur());
    if (shadow.width() > silhouetteSlotSide || shadow.height() > silhouetteSlotSide) {
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, shadow.width(), shadow.height());
        SetSampling(GL_LINEAR, TextureWrap::Clamp);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shadow.width(), shadow.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, shadow.pixels().data());
        return;
    }

    // The whole slot is written, so that nothing of the one before shows at the edges.
    Bitmap slotPixels(silhouetteSlotSide, silhouetteSlotSide);
    for (int y = 0; y < shadow.height(); ++y) {
        for (int x = 0; x < shadow.width(); ++x) slotPixels.at(x, y) = shadow.at(x, y);
    }
    // Taken before the page's name is read, because this call may add the page or make its
    // texture.
    entry.slot = TakeSilhouetteSlot();
    // Slot 21 is place 5 of page 1: column 1, row 1, corner (128, 128). A shadow of 100 by 60
    // there gets the region (0.25, 0.25, 0.195, 0.117), which leaves out the slot's unused rest.
    const int inPage = entry.slot % silhouetteSlotsPerPage;
    const Vec2i corner =
        silhouetteSlotSide * Vec2i(inPage % silhouetteSlotsPerRow, inPage / silhouetteSlotsPerRow);
    entry.name = silhouettePages_[static_cast<size_t>(entry.slot / silhouetteSlotsPerPage)].name;
    entry.region = Vec4(Vec2(corner), Vec2(shadow.width(), shadow.height())) /
                   static_cast<float>(silhouettePageSide);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, silhouetteSlotSide, silhouetteSlotSide,
                    GL_RGBA, GL_UNSIGNED_BYTE, slotPixels.pixels().data());
}

// Gives page index * 16 + place in the page. A page emptied earlier has name 0 and a count of 0,
// so it is found here and gets a new texture.
int TextureStore::TakeSilhouetteSlot() {
    auto page = std::ranges::find_if(silhouettePages_, [](const SilhouettePage& each) {
        return each.takenCount < silhouetteSlotsPerPage;
    });
    if (page == silhouettePages_.end()) page = silhouettePages_.emplace(page);
    if (page->name == 0) {
        glGenTextures(1, &page->name);
        glBindTexture(GL_TEXTURE_2D, page->name);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, silhouettePageSide, silhouettePageSide);
        SetSampling(GL_LINEAR, TextureWrap::Clamp);
        // A slot drawn beside an empty one reads into it.
        const Bitmap clear(silhouettePageSide, silhouettePageSide);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, silhouettePageSide, silhouettePageSide, GL_RGBA,
                        GL_UNSIGNED_BYTE, clear.pixels().data());
        page->taken.assign(silhouetteSlotsPerPage, false);
    }
    // Finds a place every time, as the chosen page has fewer than 16 taken.
    const auto free = std::ranges::find(page->taken, false);
    *free = true;
    ++page->takenCount;
    return static_cast<int>(page - silhouettePages_.begin()) * silhouetteSlotsPerPage +
           static_cast<int>(free - page->taken.begin());
}

void TextureStore::FreeSilhouetteSlot(int slot) {
    SilhouettePage& page = silhouettePages_[static_cast<size_t>(slot / silhouetteSlotsPerPage)];
    page.taken[static_cast<size_t>(slot % silhouetteSlotsPerPage)] = false;
    if (--page.takenCount > 0) return;
    glDeleteTextures(1, &page.name);
    // The page stays in the vector without a texture. Erasing it would shift the pages behind it
    // and break the slot numbers held by entries.
    page.name = 0;
}

void TextureStore::BeginFrame(int pictureWidth) {
    const bool wasSmall = std::exchange(smallScreen_, IsSmallScreen(pictureWidth));
    // Only growing from small to large needs work: halved pictures are forgotten, and the next
    // Obtain loads them whole. Pictures already whole stay so when the screen shrinks.
    if (smallScreen_ || !wasSmall) return;
    for (auto next = entries_.begin(); next != entries_.end();) {
        // The iterator moves on first, because Forget erases the element it pointed at.
        const auto entry = next++;
        if (entry->second.halved) Forget(*entry->first);
    }
}

// Must be called before a texture's address can be reused, or a new texture there would inherit
// the old entry.
void TextureStore::Forget(const Texture& texture) {
    const auto found = entries_.find(&texture);
    if (found == entries_.end()) return;
    if (found->second.slot >= 0) {
        FreeSilhouetteSlot(found->second.slot);
    } else {
        // GL ignores the name 0, so entries without a framebuffer need no check.
        glDeleteFramebuffers(1, &found->second.framebuffer);
        glDeleteTextures(1, &found->second.name);
    }
    reloadableBytes_ -= found->second.reloadableBytes;
    entries_.erase(found);
}

void TextureStore::EndFrame() {
    // Whatever cannot be reloaded counts as used in this frame, so it is never picked while an
    // older file picture exists.
    const auto lastUse = [this](const auto& each) {
        return each.second.reloadableBytes > 0 ? each.second.lastFrame : frame_;
    };
    while (reloadableBytes_ > (smallScreen_ ? smallScreenByteBudget : largeScreenByteBudget)) {
        const auto stalest = std::ranges::min_element(entries_, {}, lastUse);
        // All that is left was used in this frame or cannot be reloaded, so the total may stay
        // over the budget. In frame 10, a picture last used in frame 7 can go, one used in frame
        // 10 cannot.
        if (lastUse(*stalest) == frame_) break;
        Forget(*stalest->first);
    }
    ++frame_;
}

}  // namespace Engine
