/*
 * Gives ids to catalogue entries: a hash of the name for a single config, a random draw for items
 * in a list. CheckListIds first blanks repeats, then fills the blanks.
 */
#include "rewards/skins/BrovaItemViewConfig.h"

#include <algorithm>

#include "game/Prelude.h"
#include "toolkit/numbers/Hashing.h"
#include "toolkit/numbers/RandomValues.h"

namespace Brova {

void BrovaItemViewConfig::UpdateID() {
    id = Utils::ToHash(name);
}

void BrovaItemViewConfig::EnsureID() {
    if (id == noId || id == 0) UpdateID();
}

void IdHandler::CheckListIds(std::span<IdContainer* const> list) {
    std::int64_t previous = noId;
    for (IdContainer* item : list) {
        const std::int64_t id = item->Id();
        if (id == previous) item->setId(noId);
        // Keeps the id as read, not the blanked one, so 7, 7, 7 becomes 7, -1, -1.
        previous = id;
    }
    for (IdContainer* item : list) {
        if (item->Id() == noId) item->setId(GetRandomId(list));
    }
}

std::int64_t IdHandler::GetRandomId(std::span<IdContainer* const> list) {
    constexpr int maxDraws = 1000;
    for (int draw = 0; draw < maxDraws; ++draw) {
        const std::int64_t id = Utils::ToHash(std::int64_t(Utils::Random(0.f, 1.f) * 1e9f));
        if (id == noId) continue;
        // Only -1 is drawn again; a taken id ends the search with noId.
        return std::ranges::find(list, id, &IdContainer::Id) == list.end() ? id : noId;
    }
    return noId;
}

}  // namespace Brova
