/*
 * Keeps a family's skins on one entity: the active index in a component, the locks in a buffer
 * whose order follows the view list.
 */
#include "toolkit/ECSGame/skins/SkinsController.h"

namespace VelmarTools::ECSGame {

void SkinsController::InitDefault() {
    ECSUtils::AddComponent(entity(), SkinsData{});
    ECSUtils::AddBuffer<Skin>(entity());
    AddMissingSkins();
}

void SkinsController::AddMissingSkins() {
    const SkinViewConfigs configs = viewConfigs();
    std::vector<Skin>& saved = skins();
    // Appends only, so saved locks keep their indices: with 3 saved and 5 listed, entries 3 and 4
    // are added. A shorter list removes nothing.
    while (saved.size() < configs.size()) {
        saved.push_back({.locked = !configs[saved.size()]->startUnlocked});
    }
}

int SkinsController::unlockedSkinsCount() const {
    return ECSUtils::Count(skins(), [](Skin skin) { return !skin.locked; });
}

int SkinsController::activeSkinInd() const {
    return ECSUtils::GetComponentData<SkinsData>(entity()).activeSkinInd;
}

void SkinsController::ActivateSkin(int ind) {
    ECSUtils::SetComponentData(entity(), SkinsData{ind});
}

void SkinsController::UnlockSkin(int ind) {
    skins().at(ind).locked = false;
    ActivateSkin(ind);
}

}  // namespace VelmarTools::ECSGame
