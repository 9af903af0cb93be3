#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::Ads {

/// The toolkit's own ads module is switched off: the game gets its ads from the publisher.
class AdsManager : public Component {
public:
    static constexpr bool AdsEnabled() { return false; }
};

}  // namespace VelmarTools::Ads
