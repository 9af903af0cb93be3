/*
 * Builds sprites from a JSON description and the picture beside it, and shares them through a
 * cache of weak pointers, which keeps nothing alive. `TryLoadSprite` returns the living sprite or
 * has `ReadSprite` make one, around the old texture if that is still held; `LoadSprite` and
 * `LoadTexture` build on it.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// A material may hold a texture after its sprite has gone, so each is remembered by itself.
struct SpriteCache {
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        std::weak_ptr<Texture> texture;
    };
    // The transparent comparison lets a `string_view` be looked up without making a string.
    std::map<std::string, Entry, std::less<>> entries;
};

// A null `texture` means that a new one is made; a given one keeps its wrapping.
std::shared_ptr<Sprite> ReadSprite(const std::string& path, std::shared_ptr<Texture> texture) {
    const std::optional<std::string> text = Resources::Read(path + ".sprite.json");
    if (!text || !Resources::Find(path + ".webp")) return nullptr;
    try {
        const auto json = nlohmann::json::parse(*text);
        // Only the size is required: `at` throws without it, while the others have defaults.
        const auto size = json.at("size").get<std::array<float, 2>>();
        const auto slice = json.value("slice", std::array<float, 4>{});
        const auto pivot = json.value("pivot", std::array{0.5f, 0.5f});
        // Drawing divides by the width, as in `ParticleEmitter::Draw`.
        if (!(size[0] > 0 && size[1] > 0)) return nullptr;
        if (!texture) {
            const bool repeat = json.value("repeat", false);
            texture = std::make_shared<Texture>(path + ".webp",
                                                repeat ? TextureWrap::Repeat : TextureWrap::Clamp);
        }
        return std::make_shared<Sprite>(Sprite{path,
                                               std::move(texture),
                                               {size[0], size[1]},
                                               {slice[0], slice[1], slice[2], slice[3]},
                                               {pivot[0], pivot[1]}});
    } catch (const nlohmann::json::exception&) {
        // Malformed JSON and values of the wrong type end here too.
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Sprite> TryLoadSprite(std::string_view path) {
    auto& entries = Service<SpriteCache>().entries;
    auto entry = entries.find(path);
    if (entry == entries.end()) entry = entries.try_emplace(std::string(path)).first;
    if (auto sprite = entry->second.sprite.lock()) return sprite;

    auto sprite = ReadSprite(entry->first, entry->second.texture.lock());
    // A failed read leaves the entry as it was, so the next call tries again.
    if (sprite) entry->second = {sprite, sprite->texture};
    return sprite;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
    auto sprite = TryLoadSprite(path);
    if (!sprite) Log::Error("The sprite \"{}\" is missing or damaged", path);
    return sprite;
}

// The sprite may die on return while the caller's texture lives on; the cache then finds that
// texture for the next load.
std::shared_ptr<Texture> LoadTexture(std::string_view path) {
    const auto sprite = LoadSprite(path);
    return sprite ? sprite->texture : nullptr;
}

}  // namespace Engine
