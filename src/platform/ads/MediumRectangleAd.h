#pragma once

#include "engine/scene/Node.h"
#include "platform/ads/AdService.h"

namespace Platform {

/// A medium-rectangle ad, on show while its node is active.
class MediumRectangleAd : public Component {
protected:
    void OnEnable() override { AdService::current().OnMediumRectangleShown(); }
};

}  // namespace Platform
