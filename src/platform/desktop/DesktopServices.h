#pragma once

#include "platform/desktop/Card.h"

namespace Platform {

/// Provides the desktop's publisher, ads and analytics for this run. None of them sends anything.
void ProvideDesktopPublisher(const DesktopViews& views = {});

}  // namespace Platform
