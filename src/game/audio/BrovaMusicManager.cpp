/*
 * Cycles background tracks over a set of sources and fades out the one being replaced. `Play`
 * moves on to the next source while `fadeLevels_` remembers the old one, and `OnPhysicsStep`
 * lowers it until it is silent. The saved switch gates playing, fading on request, pausing and
 * resuming.
 */
#include "game/audio/BrovaMusicManager.h"

#include "engine/audio/MusicSource.h"
#include "engine/core/Time.h"
#include "toolkit/prefs/PlayerPrefsUtils.h"

namespace Brova {
namespace {

void Silence(MusicSource& source) {
    source.Stop();
    source.clip = nullptr;
}

}  // namespace

bool BrovaMusicManager::on() {
    return PlayerPrefsUtils::GetBool(PrefsKey, true);
}

// The preference is saved first because `PlayNext` ends in `Play`, which reads it back through
// `on`.
void BrovaMusicManager::setOn(bool value) {
    PlayerPrefsUtils::SetBool(PrefsKey, value);
    if (!instance) return;
    if (value) {
        instance->PlayNext();
    } else {
        instance->StopAllMusic();
    }
}

void BrovaMusicManager::OnCreate() {
    BehaviourHasInstance::OnCreate();
    for (const Ref<MusicSource>& source : sources) source->setVolume(volume);
}

void BrovaMusicManager::PlayNext() {
    if (_bgMusic.empty()) return;
    // Starts from -1, so the first call picks track 0; with three tracks the order is 0, 1, 2, 0.
    _bgMusicInd = (_bgMusicInd + 1) % int(_bgMusic.size());
    Play(_bgMusic[_bgMusicInd]);
}

void BrovaMusicManager::Play(const BrovaAudioClip& clip) {
    if (!on() || sources.empty()) return;
    FadeOutCurrent();
    sourceInd = (sourceInd + 1) % int(sources.size());
    fadeLevels_.erase(sourceInd);  // An earlier track's fade must not take this one with it.

    MusicSource& source = *sources[sourceInd];
    source.clip = clip.clip;
    source.setVolume(clip.volume * volume);
    source.Play();
}

void BrovaMusicManager::Stop() {
    if (on() && !sources.empty()) FadeOutCurrent();
}

// `sources` must not be empty. `try_emplace` leaves a running fade alone, so a second `Stop` does
// not start it again.
void BrovaMusicManager::FadeOutCurrent() {
    if (sources[sourceInd]->isPlaying()) fadeLevels_.try_emplace(sourceInd, volume);
}

void BrovaMusicManager::OnPhysicsStep() {
    for (auto& [index, level] : fadeLevels_) {
        // The level falls by 1 per second: from 0.5 the fade takes half a second.
        level = MoveTowards(level, 0.f, Time::physicsDeltaTime);
        sources[index]->setVolume(level);
        if (level == 0) Silence(*sources[index]);
    }
    // Erased after the loop, since erasing inside it would invalidate the iterator.
    std::erase_if(fadeLevels_, [](const auto& fade) { return fade.second == 0; });
}

void BrovaMusicManager::StopAllMusic() {
    for (const Ref<MusicSource>& source : sources) {
        if (source->isPlaying()) Silence(*source);
    }
}

void BrovaMusicManager::PauseMenuMusic() {
    if (!on()) return;
    for (int i = 0; i < std::ssize(sources); ++i) {
        if (!sources[i]->isPlaying()) continue;
        pausedInds.push_back(i);
        sources[i]->Pause();
    }
}

void BrovaMusicManager::UnPauseMenuMusic() {
    if (!on()) return;
    // The list is emptied as it is taken, so a second call resumes nothing.
    for (const int index : std::exchange(pausedInds, {})) sources[index]->Resume();
}

}  // namespace Brova
