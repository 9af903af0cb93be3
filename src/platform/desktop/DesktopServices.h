#pragma once

#include "platform/desktop/Card.h"

namespace Platform {

/// Provides the desktop's publisher, ads and analytics for this run. None of them sends anything.
void ProvideDesktopPublisher(const DesktopViews& views = {});

class BoardsCard;
class ShareCard;

/// These too outlive scene loads, and start inactive.
struct SystemViews {
    Ref<BoardsCard> boards;
    Ref<ShareCard> share;
};

/// Provides mail, pings, notifications, the game service and the share sheet for this run.
void ProvideDesktopSystem(const SystemViews& views = {});

}  // namespace Platform
