/*
 * Ties textures to the GPU context that is current, if there is one. A texture only holds its
 * source; what the GPU has of it lives in the context's texture store, which is told when the
 * texture goes away.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/render/Silhouette.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {

Texture::Texture(std::string file, TextureWrap wrap) : file_(std::move(file)), wrap_(wrap) {}

Texture::Texture(Bitmap pixels, TextureWrap wrap) : pixels_(std::move(pixels)), wrap_(wrap) {}

Texture::~Texture() {
    if (Gpu* gpu = Gpu::current()) {
        gpu->Submit();  // What waits may use it.
        gpu->textures().Forget(*this);
    }
}

SilhouetteTexture::SilhouetteTexture(std::shared_ptr<const Texture> source, Vec2 blur)
    : source_(std::move(source)), blur_(blur), reach_(SilhouetteGrid::For(blur).reach) {}

void Texture::Preload() const {
    // Without a context this does nothing.
    if (Gpu* gpu = Gpu::current()) gpu->textures().Obtain(*this);
}

Bitmap RenderTarget::ReadPixels() const {
    Gpu* gpu = Gpu::current();
    if (!gpu) throw std::runtime_error("Reading a render target needs a graphics context");
    if (format_ != TargetFormat::Bytes) {
        // Read fetches bytes, so half floats are first copied to a temporary target. That one has
        // the default byte format, so the call recurses just once.
        const RenderTarget bytes(width_, height_);
        gpu->Copy(gpu->SurfaceOf(*this), gpu->SurfaceOf(bytes));
        return bytes.ReadPixels();
    }
    Bitmap picture = gpu->Read(gpu->SurfaceOf(*this));
    // Targets hold colours multiplied by their alpha, as blending leaves them.
    picture.Unpremultiply();
    return picture;
}

}  // namespace Engine
