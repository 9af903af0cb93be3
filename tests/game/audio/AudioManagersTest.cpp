/*
 * Checks which sounds and music tracks play, how loud they are, and what switching them off does.
 * The sound test looks at the list of recently played clips, while the music tests read the state
 * of two sources between which the manager alternates. Music fades follow the driver's time, but
 * switching music off or on takes effect without a step.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/MusicSource.h"
#include "game/audio/BrovaMusicManager.h"
#include "game/audio/BrovaSoundManager.h"
#include "support/SceneDriver.h"

namespace Brova {
namespace {

using Testing::SceneDriver;

TEST(SoundManager, PlaysTheFirstClipOfAPlacementWhileSoundIsOn) {
    SceneDriver driver;
    // Nothing can play this yet, as there is no manager; the single entry checked below shows that
    // it is not made up for later.
    PlaySound(SoundPlacement::Undo);
    auto& manager = Node::Create("Sounds").Add<BrovaSoundManager>();
    manager.volume = 0.5f;
    manager.sounds = {{.placement = SoundPlacement::Undo, .volume = 0.5f, .assetName = "Undo.ogg"},
                      {.placement = SoundPlacement::Undo, .assetName = "Salute.ogg"}};
    driver.Step();

    PlaySound(SoundPlacement::Undo);
    PlaySound(SoundPlacement::None);
    BrovaSoundManager::setOn(false);
    PlaySound(SoundPlacement::Undo);
    ASSERT_EQ(Audio::recentlyPlayed().size(), 1u);
    EXPECT_EQ(Audio::recentlyPlayed()[0].path, "audio/effects/Undo.ogg");
    // The manager's volume times the sound's own: 0.5 * 0.5.
    EXPECT_EQ(Audio::recentlyPlayed()[0].volume, 0.25f);

    driver.Relaunch();
    // The choice outlasts a relaunch.
    EXPECT_FALSE(BrovaSoundManager::on());
}

class MusicManagerTest : public testing::Test {
protected:
    MusicManagerTest() {
        music.sources = {music.node().Add<MusicSource>(), music.node().Add<MusicSource>()};
        for (const char* track : {"a", "b", "c"}) {
            music._bgMusic.push_back({.clip = std::make_shared<AudioClip>(track, 60, nullptr)});
        }
    }

    /// The tracks that can be heard, by source.
    std::string playing() const {
        // One character for each source, since the track names are single letters: "-c" means that
        // the first is silent and the second plays c.
        std::string tracks;
        for (const auto& source : music.sources) {
            tracks += source->isPlaying() ? source->clip->path() : "-";
        }
        return tracks;
    }

    SceneDriver driver;
    BrovaMusicManager& music = Node::Create("Music").Add<BrovaMusicManager>();
};

TEST_F(MusicManagerTest, EachTrackFadesOutUnderTheNext) {
    music.PlayNext();
    music.PlayNext();
    driver.Wait(0.5f);
    // The first track went to the second source, so b is on the first one, at full volume from the
    // start, while a is halfway through its fade of one second.
    EXPECT_EQ(playing(), "ba");
    EXPECT_EQ(music.sources[0]->volume(), 1);
    EXPECT_NEAR(music.sources[1]->volume(), 0.5f, 0.03f);

    music.PlayNext();  // On the source that is still fading.
    driver.Wait(2);
    EXPECT_EQ(playing(), "-c");
    // The fade that was running on this source for a must not go on to silence c.
    EXPECT_EQ(music.sources[1]->volume(), 1);

    music.Stop();
    driver.Wait(1.1f);
    EXPECT_EQ(playing(), "--");
}

TEST_F(MusicManagerTest, SwitchingOffStopsAtOnceAndSwitchingOnStartsTheNextTrack) {
    music.PlayNext();
    BrovaMusicManager::setOn(false);
    EXPECT_EQ(playing(), "--");
    BrovaMusicManager::setOn(true);
    // Switching on moves to the next track and the other source instead of resuming a.
    EXPECT_EQ(playing(), "b-");
}

}  // namespace
}  // namespace Brova
