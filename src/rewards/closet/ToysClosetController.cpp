/*
 * Reads and writes the closet's saved state, which lives on a single entity: a ClosetInfo
 * component and, beside it, a buffer of ToyInfo entries found by their hash. Nothing is cached
 * here; each access looks the entity up again. It must therefore exist before the getters and
 * setters are used, which OnInited sees to by creating it when a save has none.
 */
#include "rewards/closet/ToysClosetController.h"

#include <algorithm>

#include "toolkit/ECSGame/data/ECSUtils.h"

namespace Brova::Closet {
namespace {

Entity ClosetEntity() {
    return ECSUtils::GetSingleEntity<ClosetInfo>();
}

// The member pointer picks the field, so the three setters share one way of writing and leave the
// other fields as they were.
void Set(int32_t ClosetInfo::*field, int value) {
    ECSUtils::ModifyComponent<ClosetInfo>(ClosetEntity(),
                                          [&](ClosetInfo& info) { info.*field = value; });
}

}  // namespace

void ToysClosetController::InitDefault() {
    ECSUtils::AddBuffer<ToyInfo>(ECSUtils::CreateEntity(ClosetInfo{}));
}

void ToysClosetController::OnInited() {
    // Saves from before data version 4 have no closet.
    if (!ECSUtils::GetSingleEntity<ClosetInfo>(/*canBeNull=*/true)) InitDefault();
}

ClosetInfo ToysClosetController::GetClosetInfo() const {
    return ECSUtils::GetSingleComponentData<ClosetInfo>();
}

std::vector<ToyInfo>& ToysClosetController::Toys() const {
    return ECSUtils::GetBuffer<ToyInfo>(ClosetEntity());
}

void ToysClosetController::SetOpenedToysCount(int count) {
    Set(&ClosetInfo::openedToysCount, count);
}

void ToysClosetController::SetLastPlayedToy(int value) {
    Set(&ClosetInfo::lastPlayedToy, value);
}

void ToysClosetController::SetLastPlayedToyHashcode(int hash) {
    Set(&ClosetInfo::lastPlayedToyHashcode, hash);
}

void ToysClosetController::SetToyInfo(int toyHashcode, bool isLocked, int starsCount) {
    const int index = GetToyIndex(toyHashcode);
    if (index < 0) return AddToyInfo(toyHashcode, isLocked, starsCount);
    Toys()[index] = {isLocked, starsCount, toyHashcode};
}

// Does not look for an existing entry. If a hash were added twice, GetToyIndex would find only the
// first, so SetToyInfo searches before it comes here.
void ToysClosetController::AddToyInfo(int toyHashcode, bool isLocked, int starsCount) {
    Toys().push_back({isLocked, starsCount, toyHashcode});
}

int ToysClosetController::GetToyIndex(int hash) const {
    const auto& toys = Toys();
    const auto found = std::ranges::find(toys, hash, &ToyInfo::toyHashcode);
    return found == toys.end() ? -1 : int(found - toys.begin());
}

int ToysClosetController::GetLastUnlockedToyIndex() const {
    const auto& toys = Toys();
    const auto found = std::ranges::find(toys.rbegin(), toys.rend(), false, &ToyInfo::isLocked);
    // If the last unlocked toy of five has index 2, `found` is 3 steps from `rend`, and 3 - 1
    // gives 2. With none unlocked the distance is 0 and the result -1.
    return int(toys.rend() - found) - 1;
}

int ToysClosetController::GetToysPlayedCount() const {
    return ECSUtils::Count(Toys(), [](const ToyInfo& toy) { return toy.starsCount > 0; });
}

}  // namespace Brova::Closet
