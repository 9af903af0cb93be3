/*
 * Keeps the chooser's record in the ECS world. One SystemInfo entity holds the hash of the last
 * level, and a LevelInfo buffer on that same entity lists the completed ones.
 */
#include "game/chooser/ClientLevelSystemController.h"

#include <algorithm>

#include "toolkit/ECSGame/data/ECSUtils.h"

namespace Brova {
namespace {

std::vector<LevelInfo>& SavedLevels() {
    return ECSUtils::GetBuffer<LevelInfo>(ECSUtils::GetSingleEntity<SystemInfo>());
}

}  // namespace

void ClientLevelSystemController::InitDefault() {
    ECSUtils::AddBuffer<LevelInfo>(ECSUtils::CreateEntity(SystemInfo{}));
}

// The other methods look the entity up without canBeNull, so it has to exist before they are
// called.
void ClientLevelSystemController::OnInited() {
    // Saves from before data version 16 have no chooser.
    if (!ECSUtils::GetSingleEntity<SystemInfo>(/*canBeNull=*/true)) InitDefault();
}

// Returns a copy, so a caller has to ask again after LevelCompleted to see the new entry.
std::vector<LevelInfo> ClientLevelSystemController::GetLevels() const {
    return SavedLevels();
}

void ClientLevelSystemController::SetLastLevel(int32_t hash) {
    ECSUtils::SetComponentData(ECSUtils::GetSingleEntity<SystemInfo>(), SystemInfo{hash});
}

void ClientLevelSystemController::LevelCompleted(int32_t hash) {
    std::vector<LevelInfo>& levels = SavedLevels();
    if (std::ranges::count(levels, hash, &LevelInfo::levelHashcode) == 0) levels.push_back({hash});
}

}  // namespace Brova
