/*
 * Fills the two audio managers of the main scene. Each manager sits on a child node of its own
 * under the node passed in, and gets its clips as it is built. Sounds are keyed by placement,
 * music is a plain list of tracks.
 */
#include "content/scenes/AudioSetup.h"

#include "engine/audio/MusicSource.h"
#include "game/audio/BrovaMusicManager.h"
#include "game/audio/BrovaSoundManager.h"

namespace Brova::Content {
namespace {

void AddSounds(Node& node) {
    using enum SoundPlacement;
    const std::pair<SoundPlacement, std::string> files[] = {
        {ButtonClick, "ButtonClick"},
        {WinLevel, "WinLevel"},
        {Undo, "Undo"},
        {ThreadingHole, "ThreadingHole"},
        {WinStar1, "WinStar1"},
        {WinStar2, "WinStar2"},
        {WinStar3, "WinStar3"},
        {coin1, "coin1"},
        {coin2, "coin2"},
        {coin3, "coin3"},
        {coin4, "coin4"},
        {Salute, "Salute"},
    };
    auto& manager = node.Add<BrovaSoundManager>();
    for (const auto& [placement, file] : files) {
        // The asset name is bare, "coin1.ogg" for instance, while the music below is loaded by its
        // path under audio/music.
        manager.sounds.push_back({.placement = placement, .assetName = file + ".ogg"});
    }
}

void AddMusic(Node& node) {
    auto& manager = node.Add<BrovaMusicManager>();
    // Two, so that a track can fade out under the next.
    manager.sources = {node.Add<MusicSource>(), node.Add<MusicSource>()};
    // Held as a string, not a literal, so that + can join the path.
    for (const std::string track : {"button-waltz", "patchwork-afternoon", "tiptoe-stitches"}) {
        manager._bgMusic.push_back({.clip = AudioClip::Load("audio/music/" + track + ".ogg")});
    }
}

}  // namespace

void AddAudio(Node& node) {
    AddSounds(node.AddChild("Sounds"));
    AddMusic(node.AddChild("Music"));
}

}  // namespace Brova::Content
