/*
 * Decodes a Vorbis file held in memory into interleaved stereo 16-bit samples as they are asked
 * for; if the file cannot be opened the decoder is null, and both methods then do nothing or give
 * 0.
 */
#include "engine/audio/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

VorbisStream::VorbisStream(std::string_view file, bool loop)
    : decoder_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                      static_cast<int>(file.size()), nullptr, nullptr),
               stb_vorbis_close),
      loop_(loop) {}

int VorbisStream::sampleRate() const {
    return decoder_ ? static_cast<int>(stb_vorbis_get_info(decoder_.get()).sample_rate) : 0;
}

void VorbisStream::Read(std::span<std::int16_t> samples) {
    constexpr int channels = 2;
    const auto decode = [&] {
        const int frames = stb_vorbis_get_samples_short_interleaved(
            decoder_.get(), channels, samples.data(), static_cast<int>(samples.size()));
        // The decoder counts frames, not samples: 100 frames move the span on by 200.
        samples =
            samples.subspan(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
        return frames > 0;
    };
    if (!decoder_) return;
    decode();
    // A failed seek or a pass without frames ends this, so a looping file with no sound cannot
    // spin for ever.
    while (loop_ && !samples.empty()) {
        if (!stb_vorbis_seek_start(decoder_.get()) || !decode()) return;
    }
}

}  // namespace Engine
