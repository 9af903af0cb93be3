#pragma once

#include <memory>
#include <string_view>
#include <vector>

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

private:
    friend class SpeakerChannel;
    std::vector<bool> channelTaken_;
};

struct Samples {
    std::shared_ptr<Speaker> speaker;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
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
    int index_;
};

}  // namespace Engine
