#pragma once

#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

namespace VelmarTools::ECSGame {

/// An endless run of levels: past the end of the list they repeat in a fixed, shuffled order.
class LevelBasedController : public WinnableLocationsController {
public:
    int GetPrefabInd(int locationInd) const override;
    bool loop() const override { return true; }

protected:
    virtual int64_t levelsSalt() const { return 12354; }

    /// Once the level has ended.
    bool canChangePrivate() const override;
};

}  // namespace VelmarTools::ECSGame
