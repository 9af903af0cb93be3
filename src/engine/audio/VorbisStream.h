#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Engine {

/// Decodes an Ogg Vorbis file piece by piece. The file's bytes must outlive it.
class VorbisStream {
public:
    VorbisStream(std::string_view file, bool loop);

    /// 0 when the file is damaged.
    int sampleRate() const;
    /// The next samples, left and right in turn. What lies beyond the end is left as it is.
    void Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    bool loop_;
};

}  // namespace Engine
