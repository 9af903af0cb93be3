/*
 * Names a level by its own text or, failing that, by its place in the run.
 */
#include "toolkit/ECSGame/levels/LevelView.h"

#include <fmt/format.h>

#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

namespace VelmarTools::ECSGame {

std::string LevelView::locationName() const {
    if (!_locationName.empty()) return _locationName;
    const int64_t index = GameRoot::Get<WinnableLocationsController>()->currLocationInd();
    // Indexes start at 0, so index 4 reads LEVEL 5.
    return fmt::format("LEVEL {0}", index + 1);
}

}  // namespace VelmarTools::ECSGame
