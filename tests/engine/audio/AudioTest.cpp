/*
 * Tests the sound pool, music source, clip loading, Vorbis decoding and the output that reaches
 * the device. Most tests let the driver's clock run and ask what is still playing. The last one
 * lets SDL write its output to a file and examines the samples, so it depends on real time.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundPool.h"
#include "engine/audio/VorbisStream.h"
#include "engine/host/Files.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;
using Testing::SceneDriver;

const std::string chime = "audio/effects/WinLevel.ogg";

bool OpenDevice(const char* driver) {
    // SDL looks at this variable when audio is opened, so it must be set first. "none" matches no
    // driver, which makes opening fail and gives the case without a device.
    setenv("SDL_AUDIODRIVER", driver, true);
    return Audio::OpenDevice();
}

TEST(SoundPool, AFullPoolDropsItsOldestWeakestSoundOrRefusesAWeakerOne) {
    // The pool must follow the same rules and timing whether or not a device is there.
    for (const bool withDevice : {false, true}) {
        SceneDriver driver;
        ASSERT_EQ(OpenDevice(withDevice ? "dummy" : "none"), withDevice);
        SoundPool::Open(3);
        const int file = SoundPool::Load(chime);
        // The three sounds fill the pool. This one outranks the others and loops, so it is neither
        // displaced nor finished below.
        const int important = SoundPool::Play(file, {.priority = 2, .loop = true});
        const int older = SoundPool::Play(file), newer = SoundPool::Play(file);

        // Weaker than everything that is playing, so it is refused. The next call ranks equal to
        // the two ordinary sounds and takes the place of the older.
        EXPECT_EQ(SoundPool::Play(file, {.priority = 0}), SoundPool::failed);
        EXPECT_NE(SoundPool::Play(file), SoundPool::failed);
        EXPECT_FALSE(SoundPool::IsPlaying(older));
        // Five calls were made, and the refused one is not listed.
        EXPECT_EQ(Audio::recentlyPlayed().size(), 4u);

        driver.Wait(AudioClip::Load(chime)->length() - 0.1f);
        EXPECT_TRUE(SoundPool::IsPlaying(newer));
        driver.Wait(0.2f);
        EXPECT_FALSE(SoundPool::IsPlaying(newer));
        EXPECT_TRUE(SoundPool::IsPlaying(important));

        // Unloading a file also stops its sounds, even a looping one.
        SoundPool::Unload(file);
        EXPECT_FALSE(SoundPool::IsPlaying(important));
        EXPECT_EQ(SoundPool::Play(file), SoundPool::failed);
    }
}

TEST(MusicSource, APauseHoldsItsPlaceAndACopyIsSilent) {
    SceneDriver driver;
    auto& source = Node::Create("Music").Add<MusicSource>();
    source.clip = AudioClip::Load(chime);
    source.loop = false;
    source.Play();
    EXPECT_FALSE(Instantiate(source).isPlaying());

    source.Pause();
    // Longer than the whole clip: had the place moved on during the pause, the source would have
    // finished, as it does not loop.
    driver.Wait(source.clip->length() + 1);
    source.Resume();
    EXPECT_TRUE(source.isPlaying());
    source.node().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioClip, AMissingOrDamagedFileGivesNull) {
    SceneDriver driver;
    // Read before the root moves to the data folder, where the chime cannot be found.
    const std::string whole = Resources::Read(chime).value();
    Resources::setRoot(driver.dataFolder.path());
    EXPECT_EQ(AudioClip::Load("absent.ogg"), nullptr);
    for (const std::size_t size : {0, 20, 44, 100}) {
        Files::WriteAtomically(driver.dataFolder / "cut.ogg", whole.substr(0, size));
        EXPECT_EQ(AudioClip::Load("cut.ogg"), nullptr) << size;
    }
}

TEST(VorbisStream, LoopsWithoutAGapOrEndsInSilence) {
    SceneDriver driver;
    const std::string file = Resources::Read(chime).value();
    // Counts single samples, two for each stereo frame: a clip of 2 s would give 2 * 88200 =
    // 176400.
    const int length = 2 * RoundToInt(AudioClip::Load(chime)->length() * 44100);
    for (const bool loop : {true, false}) {
        VorbisStream stream(file, loop);
        std::vector<std::int16_t> first(length), second(length);
        stream.Read(first);
        stream.Read(second);
        // Rules out silence in the first pass, since comparing silence with silence would prove
        // nothing.
        EXPECT_GT(std::ranges::max(first), 1000);
        // A looping stream repeats the first pass sample for sample, while one that ends fills the
        // buffer with zeros.
        EXPECT_TRUE(second == (loop ? first : std::vector<std::int16_t>(length))) << loop;
    }
}

TEST(Audio, ASoundOnTheLeftReachesOnlyTheDevicesLeftChannelAlsoWhenStreamed) {
    for (const std::string& clip : {chime, std::string("audio/music/button-waltz.ogg")}) {
        SceneDriver driver;
        const auto recording = driver.dataFolder / "recording.raw";
        // SDL's disk driver writes the raw output to the file named here, so this must also be set
        // before the device opens.
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        ASSERT_TRUE(OpenDevice("disk"));
        SoundPool::Open();
        SoundPool::Play(SoundPool::Load(clip), {.rightVolume = 0, .loop = true});

        std::array<int, 2> peak{};
        // The sound is written by another thread in real time, so the file is read again from its
        // start every 10 ms until the left channel is loud enough, for about 30 s at most.
        for (int tries = 0; peak[0] < 1000 && tries < 3000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream file(recording, std::ios::binary);
            // Each frame holds the left sample and then the right one.
            for (std::int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
                peak = {std::max(peak[0], std::abs(frame[0])),
                        std::max(peak[1], std::abs(frame[1]))};
            }
        }
        EXPECT_GE(peak[0], 1000) << clip;
        EXPECT_EQ(peak[1], 0) << clip;
    }
}

}  // namespace
