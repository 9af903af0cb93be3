#pragma once

#include "content/ui/Placement.h"
#include "platform/desktop/DesktopServices.h"

// What the outside services show, and their place in the main scene.

namespace Brova::Content {

/// The desktop's own board screen and share sheet, under one root.
Platform::SystemViews BuildSystemViews(Node& holder);
/// The templates of the dialogs that imitate the system's.
void InstallNativeWindows();

// Each adds one hidden window to the router's node.
void BuildRateWindow(Node& windows);
void BuildLeaderBoardWindow(Node& windows);

/// The internet check, notifications, leaderboards and the inactivity overlay. After the screens.
void BuildServices(Node& holder);

}  // namespace Brova::Content
