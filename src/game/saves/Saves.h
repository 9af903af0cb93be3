#pragma once

namespace Brova {

/// The version of the game's saved types; docs/saves.md says how to raise it.
inline constexpr int dataVersion = 17;

/// Hands the game's saved types, data version and migration steps to the toolkit. Call it once a
/// run, after the toolkit has registered its types and before the root is created.
void InstallSaves();

}  // namespace Brova
