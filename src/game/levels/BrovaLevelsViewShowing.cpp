// Loading levels, and putting them on show.

#include <utility>

#include "engine/core/Log.h"
#include "engine/host/Memory.h"
#include "engine/render/Preload.h"
#include "engine/tasks/Waits.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"

namespace Brova {
namespace {

// Dereferences without a check, so the root and its controller must exist before a level is loaded
// or shown.
BrovaLevelsController& Levels() {
    return *BrovaRoot::instance->levels;
}

}  // namespace

// Answers from the loaded templates first, then gives null for an unlisted slot or an id that has
// failed before. Only a new reference starts a load and suspends.
Task<BrovaLevelsView::Level> BrovaLevelsView::Load(LevelType type, int index) {
    if (const Level loaded = GetLoadedPrefab(type, index)) co_return loaded;
    const TemplateReference* listed = GetLocationPrefabReference(type, index);
    if (!listed || unloadable_.contains(listed->id)) co_return nullptr;

    // A copy, because `listed` points into the sequences, and `SetSequence` may replace them while
    // the load is awaited.
    const TemplateReference reference = *listed;
    const Task<Ref<Node>> loading = Templates::LoadAsync(reference);
    const Ref<Node> root = co_await loading;
    if (const Level level = root ? root->Find<BrovaLevelView>() : nullptr) {
        // Two loads of one id can overlap. `try_emplace` keeps the entry made first, so both
        // callers get the same template.
        co_return locationsPrefabs.try_emplace(reference.id, level).first->second;
    }
    // `insert` reports true only for a new id, so overlapping failures log one error. Later calls
    // stop at the check above without trying again.
    if (unloadable_.insert(reference.id).second) {
        Log::Error("The level \"{}\" cannot be loaded", reference.id);
    }
    co_return nullptr;
}

void BrovaLevelsView::LoadLevel(LevelType type, int index,
                                std::function<void(BrovaLevelView&)> onLoaded) {
    LoadAndCall(type, index, std::move(onLoaded));
}

Task<> BrovaLevelsView::LoadAndCall(LevelType type, int index,
                                    std::function<void(BrovaLevelView&)> onLoaded) {
    const Level level = co_await Load(type, index);
    // The callback is optional, and calling an empty `std::function` would throw.
    if (level && onLoaded) onLoaded(*level);
}

void BrovaLevelsView::PreloadNextLevel() {
    if (!loadByReference) return;
    const auto withPictures = [](BrovaLevelView& level) { PreloadMeshTextures(level.node()); };
    // Offset 1 is the level after the current one, where offset 0 is the one that
    // `ShowRegularLocation` shows.
    LoadLevel(LevelType::Regular, Levels().GetRegularPrefabIndex(1), withPictures);
    if (!Levels().IsBonusLevelToShow(1)) return;
    const LevelSlot bonus = Levels().GetBonusLevelPrefabIndex(1);
    LoadLevel(bonus.type, bonus.index, withPictures);
}

void BrovaLevelsView::ShowLocation() {
    if (Levels().isBonusLevel) return ShowSpecialLocation();
    ShowRegularLocation(/*fromInit=*/false);
}

void BrovaLevelsView::ShowSpecialLocation() {
    const LevelSlot bonus = Levels().GetBonusLevelPrefabIndex(0);
    // A default slot means that there is no bonus level to show. The flag is then cleared, so that
    // the regular level is not treated as a bonus one when it starts and ends.
    if (bonus != LevelSlot()) {
        ShowLocation(bonus.type, bonus.index);
    } else {
        Levels().isBonusLevel = false;
        ShowRegularLocation(/*fromInit=*/false);
    }
}

void BrovaLevelsView::ShowRegularLocation(bool fromInit, Action onShowComplete) {
    // With the chooser on, nothing is shown here and `onShowComplete` is not called.
    if (fromInit && GameConfig::instance->useClientLevelSystem) return;
    ShowLocation(LevelType::Regular, Levels().GetRegularPrefabIndex(0), std::move(onShowComplete));
}

BrovaLevelsView::Level BrovaLevelsView::ShowLocation(LevelType type, int index,
                                                     Action onShowComplete) {
    if (GetLocationsCount(type) <= 0) return nullptr;
    // An older request that is still loading would otherwise put its level on show after this one.
    pendingShow_.Stop();
    if (loadByReference) {
        const Task<> show = ShowByReference(type, index, std::move(onShowComplete));
        // A template that is loaded already is shown before the call returns. Otherwise the task
        // is kept, so that a later request or `CloseCurrentLevel` can stop it.
        if (show.isFinished()) return shownLocationView;
        pendingShow_ = show;
        return nullptr;
    }

    // The old level goes before the lookup, so a slot without a template leaves nothing on show.
    DestroyLevel();
    const Level level = GetLocationPrefab(type, index);
    if (!level) return nullptr;
    Present(*level, type, index);
    if (onShowComplete) onShowComplete();
    return shownLocationView;
}

Task<> BrovaLevelsView::ShowByReference(LevelType type, int index, Action onShowComplete) {
    bool shown = co_await ShowFirstThatLoads(type, index);
    // A bonus list of which nothing loads falls back to the current regular level.
    if (!shown && type != LevelType::Regular) {
        Levels().isBonusLevel = false;
        shown = co_await ShowFirstThatLoads(LevelType::Regular, Levels().GetRegularPrefabIndex(0));
    }
    // Cleared before the callback, which may ask for another level; clearing afterwards would drop
    // the task of that new request.
    pendingShow_ = {};
    if (!shown) DestroyLevel();
    if (onShowComplete) onShowComplete();
}

Task<bool> BrovaLevelsView::ShowFirstThatLoads(LevelType type, int index) {
    const int count = GetLocationsCount(type);
    for (int tried = 0; tried < count; ++tried) {
        // Wraps around the list from the wanted slot, and takes a negative index as 0. With 5
        // levels and index 7 it tries 2, 3, 4, 0 and 1.
        const int candidate = (std::max(index, 0) % count + tried) % count;
        const Level level = co_await Load(type, candidate);
        if (!level) continue;
        // The old level stays on show until its successor has loaded.
        DestroyLevel();
        Present(*level, type, candidate);
        co_return true;
    }
    co_return false;
}

void BrovaLevelsView::Present(BrovaLevelView& level, LevelType type, int index) {
    Levels().currLevelType = type;
    shownLocationView = Instantiate(level, &node());
    shownLocationView->actualPrefabIndex = index;
    if (loadByReference) shownLocationView->actualPrefabName = level.node().name;
    LevelShown.Raise();
}

BrovaLevelsView::Level BrovaLevelsView::ShowLocation(BrovaLevelView& level) {
    actualLevel = level;
    CloseCurrentLevel();
    shownLocationView = Instantiate(level, &node());
    // Marks a level shown from a given template; `GameManager::DoWin` does not report such a level
    // to the chooser.
    shownLocationView->actualPrefab = level;
    LevelShown.Raise();
    return shownLocationView;
}

void BrovaLevelsView::CloseCurrentLevel() {
    pendingShow_.Stop();
    DestroyLevel();
}

void BrovaLevelsView::RestartCurrentLevel() {
    CloseCurrentLevel();
    if (actualLevel) ShowLocation(*actualLevel);
}

void BrovaLevelsView::DestroyLevel() {
    // The reference is cleared along with the level, and memory is returned only when there was a
    // level to free.
    const bool wasShown = bool(std::exchange(shownLocationView, nullptr));
    DestroyChildren();
    if (wasShown) ReturnFreedMemory();
}

Task<> BrovaLevelsView::ReturnFreedMemory() {
    co_await NextFrame();
    Memory::ReturnFreePages();
}

}  // namespace Brova
