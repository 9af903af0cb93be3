#pragma once

#include <map>
#include <vector>

#include "game/audio/BrovaAudioClip.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class MusicSource;
}

namespace Brova {

/// Plays the tracks in turn, each on the next source while the one before fades out.
class BrovaMusicManager : public BehaviourHasInstance<BrovaMusicManager> {
public:
    static constexpr const char* PrefsKey = "MusicOn";

    std::vector<Ref<MusicSource>> sources;
    std::vector<BrovaAudioClip> _bgMusic;
    float volume = 1;

    static bool on();
    /// Also starts the next track, or stops the music at once, when the scene has a manager.
    static void setOn(bool value);

    void PlayNext();
    void Play(const BrovaAudioClip& clip);
    /// Fades the current track out.
    void Stop();
    void StopAllMusic();
    void PauseMenuMusic();
    void UnPauseMenuMusic();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void FadeOutCurrent();

    int sourceInd = 0;
    int _bgMusicInd = -1;
    std::vector<int> pausedInds;
    std::map<int, float> fadeLevels_;  // By the index of each source that is fading out.
};

}  // namespace Brova
