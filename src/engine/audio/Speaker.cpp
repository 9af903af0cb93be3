#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;  // 23 ms: prompt enough for a click, and safe from dropouts.

int Scaled(float fraction, int full) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * static_cast<float>(full)));
}

// The mixer streams only one track, and a cross-fade needs two. So a stream's channel loops over
// silence, which this effect writes over.
void FillFromStream(int /*channel*/, void* buffer, int bytes, void* stream) {
    static_cast<VorbisStream*>(stream)->Read(
        {static_cast<std::int16_t*>(buffer), static_cast<size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace

Speaker::Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // Streams count on this very format, so SDL converts for a device that wants another.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
}

Speaker::~Speaker() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Samples> Speaker::Decode(std::string_view file) {
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (!chunk) return nullptr;
    return std::make_shared<Samples>(Samples{shared_from_this(), {chunk, Mix_FreeChunk}});
}

std::shared_ptr<Samples> Speaker::Stream(std::string file) {
    if (VorbisStream(file, false).sampleRate() != sampleRate) return Decode(file);
    static Uint8 silence[bufferFrames * 2 * sizeof(std::int16_t)];
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence, sizeof silence);
    if (!chunk) return nullptr;
    return std::make_shared<Samples>(
        Samples{shared_from_this(), {chunk, Mix_FreeChunk}, std::move(file)});
}

SpeakerChannel::SpeakerChannel(std::shared_ptr<Samples> samples, float left, float right, bool loop)
    : samples_(std::move(samples)) {
    auto& taken = samples_->speaker->channelTaken_;
    index_ = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    if (index_ == std::ssize(taken)) {
        taken.push_back(false);
        Mix_AllocateChannels(index_ + 1);
    }
    taken[index_] = true;
    if (!samples_->streamedFile.empty()) {
        // Effects run in the order of their registration, and panning is one.
        stream_.emplace(samples_->streamedFile, loop);
        Mix_RegisterEffect(index_, FillFromStream, nullptr, &*stream_);
    }
    SetVolume(left, right);
    Mix_PlayChannel(index_, samples_->chunk.get(), loop || stream_ ? -1 : 0);
}

SpeakerChannel::~SpeakerChannel() {
    Mix_HaltChannel(index_);
    Mix_UnregisterAllEffects(index_);
    samples_->speaker->channelTaken_[index_] = false;
}

void SpeakerChannel::SetVolume(float left, float right) {
    const float louder = std::max(left, right);
    Mix_Volume(index_, Scaled(louder, MIX_MAX_VOLUME));
    if (louder <= 0) return;
    Mix_SetPanning(index_, static_cast<Uint8>(Scaled(left / louder, 255)),
                   static_cast<Uint8>(Scaled(right / louder, 255)));
}

void SpeakerChannel::setPaused(bool paused) {
    paused ? Mix_Pause(index_) : Mix_Resume(index_);
}

}  // namespace Engine
