#pragma once

#include <map>
#include <vector>

#include "game/audio/BrovaAudioClip.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class MusicSource;
}

namespace Brova {

class BrovaSoundManager : public BehaviourHasInstance<BrovaSoundManager> {
public:
    static constexpr const char* PrefsKey = "SoundOn";

    Ref<MusicSource> source;  ///< Optional; effects go through the sound pool.
    /// Of several for one placement, the first counts.
    std::vector<BrovaAudioClip> sounds;
    float volume = 1;
    int sourceInd = 0;  ///< Not read.

    static bool on();
    static void setOn(bool value);

    /// A placement without a clip is logged and skipped.
    void Play(SoundPlacement placement);
    void Play(const BrovaAudioClip& clip);
    void PlayCoin();

protected:
    void OnFirstFrame() override;
    void OnQuit() override;

private:
    std::map<SoundPlacement, BrovaAudioClip> _soundsDic;
};

/// Through the scene's sound manager; silent without one.
void PlaySound(SoundPlacement placement);

/// Gives the button of its node a sound.
class ButtonOnClickSound : public Component {
public:
    SoundPlacement soundPlacement = SoundPlacement::ButtonClick;

protected:
    void OnCreate() override;
};

}  // namespace Brova
