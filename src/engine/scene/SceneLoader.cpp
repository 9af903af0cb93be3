/*
 * Keeps the list of scenes and the index of the active one, and switches between them. `Load`
 * builds the new scene under a template and only then lets `Scene` swap it in, while `LoadAsync`
 * just notes an index for `FinishPendingLoad`.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"

namespace Engine::SceneLoader {
namespace {

struct Entry {
    std::string name;
    Builder build;
};

struct State {
    std::vector<Entry> scenes;
    int active = -1;
    std::optional<int> pending;
    Event<const std::string&> loaded;
};
PerRun<State> state;

}  // namespace

// The index is the position in the list, so the order of the calls decides it.
int Register(std::string name, Builder build) {
    state->scenes.push_back({std::move(name), std::move(build)});
    return int(state->scenes.size()) - 1;
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(state->scenes)) {
        return Log::Error("There is no scene with build index {}", index);
    }
    // A copy, because a builder or handler that registers another scene may reallocate the list.
    const Entry scene = state->scenes[index];
    Node& holder = Node::CreateTemplate(scene.name);
    Guarded([&] { scene.build(holder); });
    // Set before `Replace`, so that create steps already see the new index.
    state->active = index;
    Scene::current().Replace(holder);
    state->loaded.Raise(scene.name);
}

void LoadAsync(int index) {
    // A later request overwrites an earlier one. The index is checked only in `Load`.
    state->pending = index;
}

void LoadAsync(std::string_view name) {
    // With duplicate names, the one registered first is found.
    const auto found = std::ranges::find(state->scenes, name, &Entry::name);
    if (found == state->scenes.end()) return Log::Error("There is no scene named \"{}\"", name);
    LoadAsync(int(found - state->scenes.begin()));
}

bool isLoading() {
    return state->pending.has_value();
}

int activeIndex() {
    return state->active;
}

std::string activeName() {
    return state->active < 0 ? "" : state->scenes[state->active].name;
}

Event<const std::string&>& onSceneLoaded() {
    return state->loaded;
}

void FinishPendingLoad() {
    // Emptied before loading, so a request made during the load is kept for the next call.
    if (const auto index = std::exchange(state->pending, std::nullopt)) Load(*index);
}

}  // namespace Engine::SceneLoader
