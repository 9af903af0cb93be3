#pragma once

#include <memory>
#include <string>

namespace Engine {

struct Samples;

/// An Ogg Vorbis asset, decoded whole when it is short, and as it plays when it is long.
class AudioClip {
public:
    /// Null when the asset, such as "audio/click.ogg", is missing or damaged.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(std::string path, float length, std::shared_ptr<Samples> samples)
        : path_(std::move(path)), length_(length), samples_(std::move(samples)) {}

    const std::string& path() const { return path_; }
    float length() const { return length_; }  // Seconds.
    /// Null without an audio device.
    const std::shared_ptr<Samples>& samples() const { return samples_; }

private:
    std::string path_;
    float length_;
    std::shared_ptr<Samples> samples_;
};

}  // namespace Engine
