#pragma once

namespace Brova {

/// The scripts' settings, configs and remote items. Call it at the start of every run, after the
/// toolkit's types; the saved types are entered by `InstallSaves`.
void RegisterGameTypes();

}  // namespace Brova
