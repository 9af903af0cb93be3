/*
 * Maps an ever-growing level number onto the finite list of levels.
 */
#include "toolkit/ECSGame/levels/LevelBasedController.h"

#include <cstdlib>

#include "toolkit/numbers/Hashing.h"

namespace VelmarTools::ECSGame {

int LevelBasedController::GetPrefabInd(int locationInd) const {
    const int count = locationsCount();
    if (count <= 0) return -1;
    // The first pass keeps the list's order: with 10 levels, 3 gives 3, while 10 and above go
    // through the hash.
    if (locationInd < count) return locationInd;
    // Widened again, because the smallest 32-bit number has no opposite.
    const int64_t lowBits = int32_t(Utils::ToHash(levelsSalt() + locationInd));
    // With 10 levels, low bits of -27 give 27 % 10 = 7.
    return int(std::abs(lowBits) % count);
}

bool LevelBasedController::canChangePrivate() const {
    return state() == Level::State::win || state() == Level::State::lose;
}

}  // namespace VelmarTools::ECSGame
