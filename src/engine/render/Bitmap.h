#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A colour of 8 bits a channel.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel and rounds it to the nearest step, ties to even.
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, with straight alpha and its origin at the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Nothing when the data is damaged.
    static std::optional<Bitmap> DecodeWebp(std::string_view file, bool halfSize = false);
    /// From the file's header; zero when that is damaged.
    static Vec2i WebpSize(std::string_view file);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    void Premultiply();
    void Unpremultiply();
    /// The next mipmap level. Premultiply first, or hidden colours bleed in.
    Bitmap Halved() const;

    std::string EncodePng() const;
    /// Makes missing folders. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace Engine
