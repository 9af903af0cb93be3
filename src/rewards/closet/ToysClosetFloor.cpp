/*
 * Fills a shelf in the order of its positions: the number of toys already there picks the next
 * place, and `at` throws once all are taken.
 */
#include "rewards/closet/ToysClosetFloor.h"

#include "rewards/closet/ToysClosetToy.h"

namespace Brova::Closet {

ToysClosetToy& ToysClosetFloor::AddToy(const ClosetLevel& level, int toyIndex, bool isLocked,
                                       int starsCount) {
    const Node& place = *toysPositions.at(toys.size());
    auto& toy = Instantiate(*toyPrefab, place.position(), place.rotation(), toyContainer.get());
    toy.Init(level, toyIndex, isLocked, starsCount);
    toys.emplace_back(toy);
    return toy;
}

}  // namespace Brova::Closet
