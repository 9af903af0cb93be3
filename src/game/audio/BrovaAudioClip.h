#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPool.h"
#include "game/Prelude.h"
#include "game/audio/SoundPlacement.h"

namespace Brova {

/// A sound effect, which the pool loads by `assetName`, or a music track, which is a `clip`.
struct BrovaAudioClip {
    SoundPlacement placement = SoundPlacement::None;
    std::shared_ptr<AudioClip> clip{};
    float volume = 1;
    int fileId = SoundPool::failed;
    std::string assetName{};  ///< A file in audio/effects/.

    void Init() { fileId = SoundPool::Load("audio/effects/" + assetName); }
    void Unload() { SoundPool::Unload(std::exchange(fileId, SoundPool::failed)); }
};

}  // namespace Brova
