/*
 * The interface through which named design events reach an analytics service.
 */
#pragma once

#include <string>

#include "platform/Provided.h"

namespace Platform {

class AnalyticsService : public Provided<AnalyticsService> {
public:
    virtual void SendDesignEvent(const std::string& name) = 0;
};

}  // namespace Platform
