#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/host/Files.h"

namespace Engine {
namespace {

uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::lrint(std::min(channel, 1.0f) * 255)) : 0;
}

/// The two source pixels around a smaller picture's pixel, and the second one's share of 256.
struct Taps {
    int first, second, share;
};

Taps TapsOf(int index, int from, int to) {
    const int place = static_cast<int>((2 * index + 1) * int64_t{128} * from / to) - 128;
    return {place / 256, std::min(place / 256 + 1, from - 1), place % 256};
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A bitmap's size is negative");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

std::optional<Bitmap> Bitmap::DecodeWebp(std::string_view file) {
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return std::nullopt;
    if (WebPGetFeatures(data, file.size(), &config.input) != VP8_STATUS_OK) return std::nullopt;

    Bitmap bitmap(config.input.width, config.input.height);
    config.options.flip = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<uint8_t*>(bitmap.pixels_.data()), bitmap.width_ * 4,
                            bitmap.pixels().size_bytes()};
    if (WebPDecode(data, file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return bitmap;
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel =
                static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
        }
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    std::vector<Taps> columns;
    for (int x = 0; x < half.width_; ++x) columns.push_back(TapsOf(x, width_, half.width_));

    Pixel* out = half.pixels_.data();
    for (int y = 0; y < half.height_; ++y) {
        const Taps row = TapsOf(y, height_, half.height_);
        const Pixel* lower = &at(0, row.first);
        const Pixel* upper = &at(0, row.second);
        for (const Taps& column : columns) {
            const auto mix = [&](uint8_t Pixel::*channel) {
                const auto along = [&](const Pixel* line) {
                    return line[column.first].*channel * (256 - column.share) +
                           line[column.second].*channel * column.share;
                };
                const int sum = along(lower) * (256 - row.share) + along(upper) * row.share;
                return static_cast<uint8_t>((sum + 0x8000) >> 16);
            };
            *out++ = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
        }
    }
    return half;
}

std::string Bitmap::EncodePng() const {
    if (pixels_.empty()) throw std::runtime_error("An empty picture cannot be a PNG");
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<char*>(bytes),
                                               static_cast<size_t>(count));
    };
    // A PNG starts with its top row, hence the negative stride.
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, &at(0, height_ - 1),
                                -4 * width_)) {
        throw std::runtime_error("The picture could not be encoded as PNG");
    }
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    Files::WriteAtomically(path, EncodePng());
}

}  // namespace Engine
