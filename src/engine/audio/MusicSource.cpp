/*
 * Plays a clip through one voice, with the same clamped volume on both sides.
 */
#include "engine/audio/MusicSource.h"

#include <algorithm>

namespace Engine {

void MusicSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    voice_.SetVolume(volume_, volume_);
}

void MusicSource::Play() {
    // Comes first, so that a null clip ends the old sound too.
    voice_.Stop();
    if (clip) voice_.Play(*clip, volume_, volume_, loop);
}

}  // namespace Engine
