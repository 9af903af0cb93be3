/*
 * Loads clips by path and shares one for as long as somebody holds it. The length is read from the
 * file's own bytes, so a clip has a duration even without a speaker; with one, that length also
 * decides between decoding and streaming.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioState.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

constexpr float secondsWorthStreaming = 10;

// Goes from the last byte to the first: 44 AC 00 00 in hexadecimal becomes AC, then AC44, which is
// 44100.
std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<unsigned char>(*byte);
    }
    return value;
}

// Read from the container, as there is no decoder without a device: the first page holds the
// sample rate, and the last one counts the samples.
std::optional<float> OggVorbisSeconds(std::string_view file) {
    constexpr std::size_t signatureAt = 28, rateAt = 40, pageHeaderSize = 27, samplesAt = 6;
    // These 44 bytes reach to the end of the rate, and also keep the subtraction below from
    // wrapping around.
    if (file.size() < rateAt + 4 || !file.starts_with("OggS") ||
        !file.substr(signatureAt).starts_with("\x01vorbis")) {
        return std::nullopt;
    }
    // Starts a whole page header before the end, so the eight bytes of the sample count lie within
    // the file.
    const std::size_t lastPage = file.rfind("OggS", file.size() - pageHeaderSize);
    const auto rate = LittleEndian(file.substr(rateAt, 4));
    const auto samples =
        static_cast<std::int64_t>(LittleEndian(file.substr(lastPage + samplesAt, 8)));
    // The count is signed, so a field with all bits set reads as -1 and is refused instead of
    // giving a huge length.
    if (rate == 0 || samples <= 0) return std::nullopt;
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto& audio = Service<AudioState>();
    if (auto shared = audio.clips[path].lock()) return shared;

    const auto file = Resources::Read(path);
    const auto length = file ? OggVorbisSeconds(*file) : std::nullopt;
    if (!length) return nullptr;
    std::shared_ptr<Samples> samples;
    if (audio.speaker) {
        // 441000 samples at 44100 a second make exactly 10 s, which is streamed already.
        samples = *length < secondsWorthStreaming ? audio.speaker->Decode(*file)
                                                  : audio.speaker->Stream(*file);
        if (!samples) return nullptr;
    }

    auto clip = std::make_shared<AudioClip>(path, *length, std::move(samples));
    audio.clips[path] = clip;
    return clip;
}

}  // namespace Engine
