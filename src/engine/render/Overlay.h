#pragma once

#include <functional>

namespace Engine {

class Batcher;
class Object;

/// Has `draw` called for every picture, after the cameras, for as long as `owner` lives. It draws
/// in screen pixels from the bottom left. Lower orders come first, equal ones as they were added.
void AddOverlay(Object& owner, int order, std::function<void(Batcher&)> draw);

}  // namespace Engine
