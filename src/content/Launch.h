#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Brova::Content {

/// Before the window opens, and so alongside it, starts work that the first frame would wait for.
/// `windowSize` is the size asked for, if any.
void PrepareFirstFrame(std::optional<Engine::Vec2i> windowSize);

/// Starts the game in a fresh run whose data folder is set: the program and the tests both begin
/// here. It loads the loading scene, which brings in the main scene over the next frames.
void Launch();

}  // namespace Brova::Content
