#pragma once

namespace Brova::Content {

/// Starts the game in a fresh run: registers its scenes and loads the first.
void Launch();

}  // namespace Brova::Content
