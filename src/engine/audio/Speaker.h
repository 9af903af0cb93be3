#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/VorbisStream.h"

struct Mix_Chunk;

namespace Engine {

struct Samples;

/// The open audio device. Samples and channels share it, so it closes after the last of them.
class Speaker : public std::enable_shared_from_this<Speaker> {
public:
    /// Throws std::runtime_error when there is no device.
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Null when the file is damaged.
    std::shared_ptr<Samples> Decode(std::string_view file);
    /// As `Decode`, but keeps the file, which is then decoded as it plays.
    std::shared_ptr<Samples> Stream(std::string file);

private:
    friend class SpeakerChannel;
    std::vector<bool> channelTaken_;
};

struct Samples {
    std::shared_ptr<Speaker> speaker;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    std::string streamedFile;  ///< Where there is one, the chunk is silence.
};

/// Sounds from its creation until the samples end or it is destroyed.
class SpeakerChannel {
public:
    SpeakerChannel(std::shared_ptr<Samples> samples, float left, float right, bool loop);
    ~SpeakerChannel();
    SpeakerChannel(const SpeakerChannel&) = delete;
    SpeakerChannel& operator=(const SpeakerChannel&) = delete;

    void SetVolume(float left, float right);
    void setPaused(bool paused);

private:
    std::shared_ptr<Samples> samples_;
    std::optional<VorbisStream> stream_;  // The mixer's thread reads it.
    int index_;
};

}  // namespace Engine
