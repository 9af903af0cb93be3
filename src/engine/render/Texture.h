#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Bitmap.h"

namespace Engine {

enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with; v runs upwards. It needs no graphics context: the pixels reach the
/// GPU when it is first drawn, and those of a file leave again when it has long been out of sight.
class Texture {
public:
    /// `file` is a path in the resource store.
    explicit Texture(std::string file, TextureWrap wrap = TextureWrap::Clamp);
    explicit Texture(Bitmap pixels, TextureWrap wrap = TextureWrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    TextureWrap wrap() const { return wrap_; }

    /// Uploads now what would otherwise hold up the first frame that shows it.
    void Preload() const;

protected:
    Texture() = default;

private:
    friend class TextureStore;

    std::string file_;
    Bitmap pixels_;
    TextureWrap wrap_ = TextureWrap::Clamp;
};

/// Decodes pictures on other threads, such as while the window opens, for the textures of these
/// files to take when they are first drawn on a screen `screenWidth` pixels wide. A texture drawn
/// on a screen of another width decodes its picture anew.
void PrefetchPictures(std::span<const std::string> files, int screenWidth);

/// A soft shadow of another texture's picture, as `Silhouette` makes it. It reads the other's
/// mipmaps once, so a software renderer reads one small texture for it instead of a coarse mipmap
/// at every pixel.
class SilhouetteTexture : public Texture {
public:
    SilhouetteTexture(std::shared_ptr<const Texture> source, Vec2 blur);

    const Texture& source() const { return *source_; }
    Vec2 blur() const { return blur_; }
    /// It spans the source's texture coordinates from -reach to 1 + reach.
    Vec2 reach() const { return reach_; }

private:
    std::shared_ptr<const Texture> source_;
    Vec2 blur_;
    Vec2 reach_;
};

/// Where the driver cannot draw into half floats, a target has bytes.
enum class TargetFormat { Bytes, HalfFloats };

/// A texture that a camera draws into.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, TargetFormat format = TargetFormat::Bytes)
        : width_(width), height_(height), format_(format) {}

    int width() const { return width_; }
    int height() const { return height_; }
    TargetFormat format() const { return format_; }

    /// What was last drawn. Throws when there is no graphics context.
    Bitmap ReadPixels() const;

private:
    int width_;
    int height_;
    TargetFormat format_;
};

}  // namespace Engine
