/*
 * Decodes WebP pictures into 8-bit pixels, changes or halves them, and writes them out as PNG.
 * Rows lie bottom up in one block, so decoding flips the picture and encoding walks it backwards.
 * DecodeWebp takes its size from WebpSize, and SavePng its bytes from EncodePng. Nothing records
 * whether the colours are premultiplied, so callers must keep track of that themselves.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/host/Files.h"

namespace Engine {
namespace {

// A NaN fails the comparison and gives 0, as a negative channel does.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::lrint(std::min(channel, 1.0f) * 255)) : 0;
}

/// Under a pixel of the halved picture lie two source pixels, or parts of three when their count is
/// odd. The shares add up to 256.
struct Taps {
    size_t first, second, third;
    int firstShare, secondShare, thirdShare;
};

// Of 5 source pixels, index 0 takes 0, 1 and 2 with shares 102, 103 and 51, and index 1 takes 2, 3
// and 4 with 51, 103 and 102. The second share is what the others leave, so truncated divisions
// cannot upset the sum. For an even count the third share is 0, and the clamp keeps its index
// inside the picture.
Taps TapsOf(int index, int sourceCount) {
    const auto source = [&](int step) {
        return static_cast<size_t>(std::min(2 * index + step, sourceCount - 1));
    };
    const bool odd = sourceCount % 2 == 1;
    const int first = odd ? 256 * (sourceCount / 2 - index) / sourceCount : 128;
    const int third = odd ? 256 * (index + 1) / sourceCount : 0;
    return {source(0), source(1), source(2), first, 256 - first - third, third};
}

template <class Channel>
int Blend(const Channel* values, size_t stride, const Taps& taps) {
    return values[taps.first * stride] * taps.firstShare +
           values[taps.second * stride] * taps.secondShare +
           values[taps.third * stride] * taps.thirdShare;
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
    // Both sides are widened before they are multiplied, so the product cannot overflow an int.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

Vec2i Bitmap::WebpSize(std::string_view file) {
    Vec2i size;
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    return WebPGetInfo(data, file.size(), &size.x, &size.y) ? size : Vec2i(0);
}

std::optional<Bitmap> Bitmap::DecodeWebp(std::string_view file, bool halfSize) {
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    // An odd side rounds up, 5 to 3, while the zero of a damaged header stays 0 and is caught
    // below.
    const Vec2i size = halfSize ? (WebpSize(file) + 1) / 2 : WebpSize(file);
    WebPDecoderConfig config;
    if (size.x == 0 || !WebPInitDecoderConfig(&config)) return std::nullopt;

    Bitmap bitmap(size.x, size.y);
    config.options.use_scaling = halfSize;
    config.options.scaled_width = size.x;
    config.options.scaled_height = size.y;
    config.options.flip = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    // The decoder writes straight into the bitmap's pixels, which relies on a Pixel being four
    // bytes in the order r, g, b, a.
    config.output.u.RGBA = {reinterpret_cast<uint8_t*>(bitmap.pixels_.data()), bitmap.width_ * 4,
                            bitmap.pixels().size_bytes()};
    if (WebPDecode(data, file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return bitmap;
}

// Adding 127 before the division rounds to the nearest step: 200 at alpha 128 becomes 100.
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
        // Alpha 0 would divide by zero. The way back is not exact: 100 at alpha 128 gives 199,
        // where 200 went in.
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel =
                static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
        }
    }
}

Bitmap Bitmap::Halved() const {
    if (pixels_.empty()) return {};
    Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    std::vector<Taps> columns;
    columns.reserve(size_t(half.width_));
    for (int x = 0; x < half.width_; ++x) columns.push_back(TapsOf(x, width_));

    const auto* in = reinterpret_cast<const uint8_t*>(pixels_.data());
    auto* out = reinterpret_cast<uint8_t*>(half.pixels_.data());
    const size_t rowBytes = sizeof(Pixel) * static_cast<size_t>(width_);
    std::vector<int> buffer(rowBytes);
    int* row = buffer.data();
    // Blends down the rows first, into sums scaled by 256, then across the columns, which scales
    // them by 256 again. The shift by 16 undoes both, after half a step is added for rounding. The
    // largest sum, about 255 * 65536, fits an int.
    for (int y = 0; y < half.height_; ++y) {
        const Taps rows = TapsOf(y, height_);
        for (size_t i = 0; i < rowBytes; ++i) row[i] = Blend(in + i, rowBytes, rows);
        for (const Taps& column : columns) {
            for (size_t channel = 0; channel < sizeof(Pixel); ++channel) {
                *out++ = static_cast<uint8_t>(
                    (Blend(row + channel, sizeof(Pixel), column) + 0x8000) >> 16);
            }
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
    // Encoding ends before the write begins, so a picture that cannot be encoded leaves an
    // existing file as it was.
    Files::WriteAtomically(path, EncodePng());
}

}  // namespace Engine
