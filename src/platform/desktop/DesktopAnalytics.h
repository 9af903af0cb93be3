/*
 * Writes each design event to the local `EventLog`, as a "design" entry that holds its name.
 */
#pragma once

#include "platform/analytics/AnalyticsService.h"
#include "platform/desktop/EventLog.h"

namespace Platform {

class DesktopAnalytics : public AnalyticsService {
public:
    void SendDesignEvent(const std::string& name) override {
        EventLog::Append("design", {{"name", name}});
    }
};

}  // namespace Platform
