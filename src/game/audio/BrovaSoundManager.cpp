/*
 * Plays short effects by occasion through the shared sound pool. The first frame indexes the clips
 * by placement and loads them, `Play` looks one up and starts a stream, and quitting unloads them
 * and releases the pool. `PlaySound` is the shortcut for callers without a manager at hand.
 */
#include "game/audio/BrovaSoundManager.h"

#include <array>

#include "engine/audio/MusicSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "toolkit/prefs/PlayerPrefsUtils.h"

namespace Brova {

bool BrovaSoundManager::on() {
    return PlayerPrefsUtils::GetBool(PrefsKey, true);
}

void BrovaSoundManager::setOn(bool value) {
    PlayerPrefsUtils::SetBool(PrefsKey, value);
}

void BrovaSoundManager::OnFirstFrame() {
    constexpr int streams = 16;
    if (source) source->setVolume(volume);
    // The map holds copies, and `Init` sets `fileId` on those; the entries of `sounds` keep the
    // failed id.
    for (const BrovaAudioClip& sound : sounds) _soundsDic.try_emplace(sound.placement, sound);
    // The pool has to be open before `Init` loads files into it.
    SoundPool::Open(streams);
    for (auto& [placement, sound] : _soundsDic) sound.Init();
}

void BrovaSoundManager::OnQuit() {
    for (auto& [placement, sound] : _soundsDic) sound.Unload();
    SoundPool::Release();
}

void BrovaSoundManager::Play(SoundPlacement placement) {
    if (const auto found = _soundsDic.find(placement); found != _soundsDic.end()) {
        Play(found->second);
    } else {
        Log::Warning("Sound placement {} has no clip", int(placement));
    }
}

void BrovaSoundManager::Play(const BrovaAudioClip& clip) {
    if (!on()) return;
    const float level = volume * clip.volume;
    const int stream = SoundPool::Play(clip.fileId, {.leftVolume = level, .rightVolume = level});
    if (stream == SoundPool::failed) Log::Warning("Can't play sound");
}

void BrovaSoundManager::PlayCoin() {
    // `coin4` takes no part in the draw.
    constexpr std::array coins{SoundPlacement::coin1, SoundPlacement::coin2, SoundPlacement::coin3};
    Play(coins[Random::Range(0, int(coins.size()))]);
}

void PlaySound(SoundPlacement placement) {
    if (BrovaSoundManager::instance) BrovaSoundManager::instance->Play(placement);
}

void ButtonOnClickSound::OnCreate() {
    // A node without a button is left alone.
    if (auto* button = node().Find<Button>()) {
        button->onClick.Subscribe(*this, [this] { PlaySound(soundPlacement); });
    }
}

}  // namespace Brova
