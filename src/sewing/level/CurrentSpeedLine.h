#pragma once

#include "sewing/level/SewingManager.h"

namespace Sewing {

/// Speeds the thread up in a level that has a speed of its own.
class CurrentSpeedLine : public Component {
public:
    float _multiplier = 1.5f;

protected:
    void OnFirstFrame() override { SewingManager::instance->customLineSpeed *= _multiplier; }
};

}  // namespace Sewing
