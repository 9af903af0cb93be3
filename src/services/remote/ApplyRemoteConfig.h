#pragma once

#include "services/remote/RemoteItems.h"

namespace Brova {

class BrovaLevelsView;
class GameConfig;

namespace RemoteConfig {

/// Overwrites every remotely tuned field, whatever the scene stored in it.
void CopyInto(GameConfig& config, const Items& items);

/// An order that is switched off, is missing or names no level leaves the regular list as it is.
void ApplyLevelsOrder(BrovaLevelsView& view, const LevelsOrderConfig& order);

}  // namespace RemoteConfig
}  // namespace Brova
