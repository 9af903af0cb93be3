#pragma once

#include <string>

namespace Engine {

struct SoundOptions {
    float leftVolume = 1;
    float rightVolume = 1;
    int priority = 1;
    bool loop = false;
};

/// Short effects on a fixed number of streams.
namespace SoundPool {

inline constexpr int failed = -1;

void Open(int streamCount = 16);
/// Stops and unloads everything.
void Release();

/// A file id, or `failed` when the asset is missing or damaged.
int Load(const std::string& path);
void Unload(int fileId);

/// A stream id, or `failed`. With every stream busy, the oldest sound of the lowest priority gives
/// way, unless its priority is higher than the new one's.
int Play(int fileId, const SoundOptions& options = {});
void Stop(int streamId);
bool IsPlaying(int streamId);

}  // namespace SoundPool
}  // namespace Engine
