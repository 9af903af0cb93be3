#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Silhouette.h"
#include "engine/render/gl/TextureCore.h"

namespace Engine {

class GlyphAtlas;
class SilhouetteTexture;
class Texture;
enum class TargetFormat;

/// The GL storage of a render target: half floats where the GPU can draw into them, else bytes.
unsigned TargetStorage(TargetFormat wanted, std::string_view extensions);

/// The GPU's copies of textures.
class TextureStore {
public:
    struct Entry {
        unsigned name = 0;
        unsigned framebuffer = 0;  // Of a render target.
        TextureCore core;
        Vec2i size{0, 0};  // Of a picture.
        int levels = 1;    // Of mipmaps, the picture's own included.
        /// Where its texture coordinates lie in `name`, as an offset and then a scale: a silhouette
        /// shares its GL texture with others.
        Vec4 region{0, 0, 1, 1};
        int slot = -1;               // Of a silhouette, in the pages of silhouettes.
        AlphaLevel coarse;           // Of a picture, for its silhouettes.
        size_t reloadableBytes = 0;  // 0 unless it came from a file.
        bool halved = false;
        uint64_t lastFrame = 0;
        const GlyphAtlas* atlas = nullptr;
        uint64_t atlasRevision = 0;
    };

    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Uploads what is missing, which may change the active unit's texture.
    const Entry& Obtain(const Texture& texture);
    void Forget(const Texture& texture);

    /// A screen of half the layout's width would never read the finest mipmap of a large picture,
    /// so those are kept at half size until the screen grows.
    void BeginFrame(int pictureWidth);
    /// Drops the textures that have been out of sight the longest, when they take too much room.
    void EndFrame();

private:
    void Create(const Texture& texture, Entry& entry);
    void Load(const Texture& texture, Entry& entry);
    void MakeSilhouette(const SilhouetteTexture& silhouette, Entry& entry);
    int TakeSilhouetteSlot();
    void FreeSilhouetteSlot(int slot);

    /// Silhouettes share pages, so that the shadows of a toy's parts are drawn in one call.
    struct SilhouettePage {
        unsigned name = 0;
        std::vector<bool> taken;
        int takenCount = 0;
    };

    std::unordered_map<const Texture*, Entry> entries_;
    std::vector<SilhouettePage> silhouettePages_;
    size_t reloadableBytes_ = 0;
    uint64_t frame_ = 0;
    bool smallScreen_ = false;
};

}  // namespace Engine
