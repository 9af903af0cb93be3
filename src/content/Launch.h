#pragma once

namespace Brova::Content {

/// Starts the game in a fresh run whose data folder is set: the program and the tests both begin
/// here. It loads the loading scene, which brings in the main scene over the next frames.
void Launch();

}  // namespace Brova::Content
