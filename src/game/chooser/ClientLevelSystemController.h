#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/chooser/ChooserComponents.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova {

/// The saved record of the levels that were completed through the chooser.
class ClientLevelSystemController : public Controller {
public:
    std::vector<LevelInfo> GetLevels() const;
    void SetLastLevel(int32_t hash);
    /// A level is listed once, however often it is won.
    void LevelCompleted(int32_t hash);

    void InitDefault() override;
    void OnInited() override;
};

}  // namespace Brova
