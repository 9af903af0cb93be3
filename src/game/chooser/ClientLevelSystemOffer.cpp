// Which levels are on offer.

#include <algorithm>

#include "engine/render/Sprite.h"
#include "game/BrovaRoot.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/chooser/ClientLevelSystemController.h"
#include "game/levels/BrovaLevelsView.h"
#include "toolkit/numbers/Hashing.h"

namespace Brova {
namespace {

ClientLevelSystemController& Record() {
    return *BrovaRoot::instance->clientLevelSystemController;
}

// The index counts from 0 within its own list: regular levels 0, 1 and 2 pay 100, 200 and 300,
// bonus levels 1000, 1200 and 1400.
int32_t RewardOf(int index, bool isBonus) {
    return isBonus ? 1000 + 200 * index : 100 + 100 * index;
}

}  // namespace

std::shared_ptr<Sprite> ClientLevelSystem::FindPreview(std::string_view name) const {
    const auto found = std::ranges::find(levelPreviews, name, &Sprite::name);
    return found == levelPreviews.end() ? nullptr : *found;
}

// The replay flag outweighs the bonus one, so a completed bonus level lives in the replay pool.
// The flag is set in InitLevels, which means that a level won since then still goes back to its
// first pool.
std::deque<DraftLevel>& ClientLevelSystem::PoolOf(const DraftLevel& level) {
    if (level.isReplay) return replays_;
    return level.isBonus ? bonusLevels : levels;
}

void ClientLevelSystem::InitLevels() {
    completedLevels = Record().GetLevels();
    // The offer is dropped and not returned, because the pools are rebuilt from the full name
    // lists and would otherwise hold its levels twice.
    activeLevels.clear();
    for (auto* pool : {&levels, &bonusLevels, &replays_}) pool->clear();

    const auto addAll = [this](const std::vector<std::string>& names, bool isBonus) {
        for (int i = 0; i < std::ssize(names); ++i) {
            const int32_t hash = Utils::TextHash(names[i]);
            const DraftLevel level{.levelIndex = i,
                                   .reward = RewardOf(i, isBonus),
                                   .name = names[i],
                                   .hashcode = hash,
                                   .isBonus = isBonus,
                                   .preview = FindPreview(names[i]),
                                   .isReplay = std::ranges::count(completedLevels, hash,
                                                                  &LevelInfo::levelHashcode) > 0};
            PoolOf(level).push_back(level);
        }
    };
    addAll(BrovaLevelsView::instance->GetRegularLevelNames(), /*isBonus=*/false);
    addAll(BrovaLevelsView::instance->GetSpecialLevelNames(), /*isBonus=*/true);
}

void ClientLevelSystem::RefillLevels() {
    ReturnOffer();
    activeLevels.clear();
    // The new levels have left their pools, so the next ReturnOffer has work to do again.
    offerReturned_ = false;
    // Only the last place asks for a bonus level: with an offerSize of 3, places 1 and 2 ask for
    // regular ones.
    for (int place = 1; place <= offerSize; ++place) OfferOne(/*bonus=*/place == offerSize);
    if (activeLevels.empty()) return;

    // The new offer can be shorter than the last one: index 2 with two levels left becomes 0.
    activeLevelIndex %= int(activeLevels.size());
    ShowCentredLevel();
}

/// A dry pool is made up for by the other one, and then by the completed levels.
void ClientLevelSystem::OfferOne(bool bonus) {
    for (auto* pool : {bonus ? &bonusLevels : &levels, bonus ? &levels : &bonusLevels, &replays_}) {
        if (pool->empty()) continue;
        // The search matters for the replay pool, which mixes both kinds. When the wanted kind is
        // not there, the first level of the pool is taken.
        auto level = std::ranges::find(*pool, bonus, &DraftLevel::isBonus);
        if (level == pool->end()) level = pool->begin();
        activeLevels.push_back(std::move(*level));
        pool->erase(level);
        return;
    }
}

// The flag lets this run once per offer, so a RefillLevels that follows LevelComplete does not put
// the same levels back twice. Pushing to the front reverses the order: A and B offered from one
// pool return as B, A. The offer itself keeps its entries, since the pools get copies.
void ClientLevelSystem::ReturnOffer() {
    if (std::exchange(offerReturned_, true)) return;
    for (const DraftLevel& level : activeLevels) PoolOf(level).push_front(level);
}

void ClientLevelSystem::LevelComplete(const std::string& /*levelName*/, int /*levelIndex*/,
                                      int /*starsCount*/) {
    if (activeLevels.empty()) return;
    const DraftLevel& won = centredLevel();
    Record().SetLastLevel(won.hashcode);
    Record().LevelCompleted(won.hashcode);
    completedLevels = Record().GetLevels();

    // The levels that were passed over come up first, and this one last.
    ReturnOffer();
    std::deque<DraftLevel>& pool = PoolOf(won);
    // The order of the others is kept: a pool of A, won, B becomes A, B, won.
    std::stable_partition(pool.begin(), pool.end(),
                          [&](const DraftLevel& level) { return level.name != won.name; });
}

}  // namespace Brova
