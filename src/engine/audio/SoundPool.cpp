/*
 * Plays loaded clips on a limited number of streams. Files and streams have separate ids, counted
 * up from 1, and the counters run on through `Open` and `Release`, so an old id does not come to
 * mean a newer sound. Finished streams stay listed until the next `Play` clears them out.
 */
#include "engine/audio/SoundPool.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/PerRun.h"

namespace Engine::SoundPool {
namespace {

struct Stream {
    int fileId = failed;
    int priority = 0;
    Voice voice;
};

struct PoolState {
    int streamCount = 0;
    int lastFileId = 0;
    int lastStreamId = 0;
    std::map<int, std::shared_ptr<AudioClip>> files;
    std::map<int, Stream> streams;  // By id, so oldest first.
};

PoolState& State() {
    return Service<PoolState>();
}

bool MakeRoom(PoolState& pool, int priority) {
    // Finished sounds go first, so they neither fill the limit nor get chosen as the weakest.
    std::erase_if(pool.streams, [](const auto& entry) { return !entry.second.voice.isPlaying(); });
    if (std::ssize(pool.streams) < pool.streamCount) return true;
    // Takes the first of equals, which is the oldest. With priorities 2, 1, 1 on three streams, a
    // new sound of priority 1 replaces the second, and one of priority 0 is refused.
    const auto weakest = std::ranges::min_element(
        pool.streams, {}, [](const auto& entry) { return entry.second.priority; });
    // With a stream count of 0 there is no weakest stream, and the sound is refused here.
    if (weakest == pool.streams.end() || weakest->second.priority > priority) return false;
    pool.streams.erase(weakest);
    return true;
}

}  // namespace

void Open(int streamCount) {
    State().streams.clear();
    State().streamCount = streamCount;
}

void Release() {
    Open(0);
    State().files.clear();
}

int Load(const std::string& path) {
    auto clip = AudioClip::Load(path);
    if (!clip) return failed;
    auto& pool = State();
    pool.files[++pool.lastFileId] = std::move(clip);
    return pool.lastFileId;
}

void Unload(int fileId) {
    // A playing channel shares the samples, so dropping the file alone would let its sounds play
    // on.
    std::erase_if(State().streams,
                  [&](const auto& entry) { return entry.second.fileId == fileId; });
    State().files.erase(fileId);
}

int Play(int fileId, const SoundOptions& options) {
    auto& pool = State();
    const auto file = pool.files.find(fileId);
    // The file is looked up first, so an unknown id does not cost a playing sound its stream.
    if (file == pool.files.end() || !MakeRoom(pool, options.priority)) return failed;
    auto& stream = pool.streams[++pool.lastStreamId];
    stream.fileId = fileId;
    stream.priority = options.priority;
    stream.voice.Play(*file->second, options.leftVolume, options.rightVolume, options.loop);
    return pool.lastStreamId;
}

void Stop(int streamId) {
    State().streams.erase(streamId);
}

bool IsPlaying(int streamId) {
    const auto stream = State().streams.find(streamId);
    return stream != State().streams.end() && stream->second.voice.isPlaying();
}

}  // namespace Engine::SoundPool
