#pragma once

// The templates of the debug panel's items. Each is built under `shelf`, a template.

#include "content/debug/Controls.h"
#include "debug/items/DebugPanelItemView.h"

namespace Brova::Content::Debug {

using Items = std::vector<Ref<DebugPanelItemView>>;

/// The tabs "HC" and "Bonus Levels".
Items BuildGameItems(Node& shelf);
Items BuildGameStateItems(Node& shelf);
Items BuildCommonItems(Node& shelf);

DebugPanelItemView& BuildConfigItem(Node& shelf);
DebugPanelItemView& BuildLogsItem(Node& shelf);
DebugPanelItemView& BuildHidingItem(Node& shelf);
DebugPanelItemView& BuildPerformanceItem(Node& shelf);
DebugPanelItemView& BuildFrameRateItem(Node& shelf);

}  // namespace Brova::Content::Debug
