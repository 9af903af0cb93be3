#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr size_t smallScreenByteBudget = 32 << 20;
constexpr size_t largeScreenByteBudget = 96 << 20;
constexpr int pixelsOfALargePicture = 750'000;
constexpr int mipmapsSearchedForCore = 3;

void SetSampling(GLint minFilter, TextureWrap wrap) {
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

/// Mipmaps are made here because a software renderer would compile a shader to make them.
TextureCore UploadPicture(Bitmap picture, TextureWrap wrap) {
    if (picture.pixels().empty()) picture = Bitmap(1, 1);
    picture.Premultiply();
    const auto levels = static_cast<int>(
        std::bit_width(static_cast<unsigned>(std::max(picture.width(), picture.height()))));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture.width(), picture.height());
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, wrap);

    TextureCore core;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) picture = picture.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width(), picture.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.pixels().data());
        if (level == std::min(mipmapsSearchedForCore, levels - 1))
            core = TextureCore::Find(picture);
    }
    return core;
}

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
    glDisable(GL_SCISSOR_TEST);
    const GLfloat clear[4] = {};
    glClearBufferfv(GL_COLOR, 0, clear);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
    return framebuffer;
}

}  // namespace

unsigned TargetStorage(TargetFormat wanted, std::string_view extensions) {
    if (wanted == TargetFormat::Bytes) return GL_RGBA8;
    const auto has = [&](std::string_view name) {
        return extensions.find(name) != extensions.npos;
    };
    return has("GL_EXT_color_buffer_half_float") || has("GL_EXT_color_buffer_float") ? GL_RGBA16F
                                                                                     : GL_RGBA8;
}

TextureStore::TextureStore() {
#ifdef __GLIBC__
    // Left to itself the allocator moves pictures into its heap, which then grows with every level.
    // Blocks above a fixed threshold go back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

TextureStore::~TextureStore() {
    while (!entries_.empty()) Forget(*entries_.begin()->first);
}

const TextureStore::Entry& TextureStore::Obtain(const Texture& texture) {
    Entry& entry = entries_[&texture];
    if (entry.name == 0) Create(texture, entry);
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

void TextureStore::Create(const Texture& texture, Entry& entry) {
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.atlas = dynamic_cast<const GlyphAtlas*>(&texture);
    if (entry.atlas) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::side, GlyphAtlas::side);
        SetSampling(GL_LINEAR, TextureWrap::Clamp);
    } else if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        entry.framebuffer = MakeFramebuffer(*target, entry.name);
    } else if (texture.file_.empty()) {
        entry.core = UploadPicture(texture.pixels_, texture.wrap());
    } else {
        Load(texture, entry);
    }
}

void TextureStore::Load(const Texture& texture, Entry& entry) {
    const std::string file = Resources::Read(texture.file_).value_or("");
    const Vec2i size = Bitmap::WebpSize(file);
    entry.halved = smallScreen_ && size.x * size.y >= pixelsOfALargePicture;
    std::optional<Bitmap> picture = Bitmap::DecodeWebp(file, entry.halved);
    if (!picture) {
        Log::Error("The picture \"{}\" is missing or damaged", texture.file_);
        picture.emplace();
    }
    entry.reloadableBytes = picture->pixels().size_bytes() * 4 / 3;
    reloadableBytes_ += entry.reloadableBytes;
    entry.core = UploadPicture(std::move(*picture), texture.wrap());
}

void TextureStore::BeginFrame(int pictureWidth) {
    const bool wasSmall = std::exchange(smallScreen_, 2 * pictureWidth <= Screen::layoutWidth);
    if (smallScreen_ || !wasSmall) return;
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto entry = next++;
        if (entry->second.halved) Forget(*entry->first);
    }
}

void TextureStore::Forget(const Texture& texture) {
    const auto found = entries_.find(&texture);
    if (found == entries_.end()) return;
    glDeleteFramebuffers(1, &found->second.framebuffer);
    glDeleteTextures(1, &found->second.name);
    reloadableBytes_ -= found->second.reloadableBytes;
    entries_.erase(found);
}

void TextureStore::EndFrame() {
    const auto lastUse = [this](const auto& each) {
        return each.second.reloadableBytes > 0 ? each.second.lastFrame : frame_;
    };
    while (reloadableBytes_ > (smallScreen_ ? smallScreenByteBudget : largeScreenByteBudget)) {
        const auto stalest = std::ranges::min_element(entries_, {}, lastUse);
        if (lastUse(*stalest) == frame_) break;
        Forget(*stalest->first);
    }
    ++frame_;
}

}  // namespace Engine
