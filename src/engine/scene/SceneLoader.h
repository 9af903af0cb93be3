#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class Node;

/// The game's list of scenes, and the switch from one to another.
namespace SceneLoader {

/// Adds a scene's roots as children of `holder`. Nothing is created until it has returned.
using Builder = std::function<void(Node& holder)>;

/// Returns the scene's build index: 0 for the first.
int Register(std::string name, Builder build);

/// Replaces the scene at once. An unknown scene is logged, and the current one stays.
void Load(int index);
/// Replaces the scene at the start of the next frame.
void LoadAsync(int index);
void LoadAsync(std::string_view name);
bool isLoading();

/// -1 and empty before the first load.
int activeIndex();
std::string activeName();

/// Gives the scene's name, after its objects are created and before their first-frame steps.
Event<const std::string&>& onSceneLoaded();

/// For the `Runtime`.
void FinishPendingLoad();

}  // namespace SceneLoader
}  // namespace Engine
