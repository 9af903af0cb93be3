#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/levels/BrovaLevelView.h"
#include "game/levels/LevelsSequence.h"
#include "toolkit/ECSGame/levels/LevelsView.h"

namespace Brova {

struct LevelConfig;

/// Holds the level lists, and shows one level at a time as its child. Unlike the toolkit's view it
/// does not follow the level index: levels are shown only on request.
class BrovaLevelsView : public LevelsView<BrovaLevelView> {
public:
    using Level = Ref<BrovaLevelView>;

    static inline Ref<BrovaLevelsView> instance;

    bool loadByReference = false;
    std::vector<LevelsSequence> levelSequences;
    Level actualLevel;  ///< The template last shown by `ShowLocation(level)`.
    /// The loaded templates, by their references' ids.
    std::map<std::string, Level> locationsPrefabs;

    /// A level has been created; its first frame is still to come.
    Event<> LevelShown;

    /// The first of that type, or null.
    const LevelsSequence* GetSequence(LevelType type) const;
    const std::vector<LevelsSequence>& GetSequences() const { return levelSequences; }
    /// In place of the one of its type.
    void SetSequence(LevelsSequence sequence);

    /// -1 for a type without a sequence.
    int GetLocationsCount(LevelType type) const;
    int locationsCount() const override { return GetLocationsCount(LevelType::Regular); }
    /// The regular list has been played through.
    bool LevelIsRepeat() const;

    std::string LocationName() const override { return BrovaLevelView::NumberedName(); }
    std::vector<std::string> GetRegularLevelNames() const { return Names(LevelType::Regular); }
    std::vector<std::string> GetSpecialLevelNames() const { return Names(LevelType::Bonus_Harder); }
    std::string GetPrefabName(int index) const override;
    /// "null" without a template.
    std::string GetPrefabName(LevelType type, int index) const;
    void PrintRegularNames() const;

    // These know only the templates that the sequences hold directly.
    Level GetLocationPrefab(LevelType type, int index) const;
    std::vector<Level> GetRegularLevelsPrefabs() const;
    std::vector<Level> GetBonusLevelsPrefabs() const;

    const TemplateReference* GetLocationPrefabReference(LevelType type, int index) const;
    bool LevelIsLoaded(LevelType type, int index) const;
    Level GetLoadedPrefab(LevelType type, int index) const;
    /// Calls `onLoaded` at once for a loaded template, later for another, and never for one that
    /// cannot be loaded.
    void LoadLevel(LevelType type, int index, std::function<void(BrovaLevelView&)> onLoaded = {});
    /// Loads what can follow the current level, so that it can be shown at once.
    void PreloadNextLevel();

    /// Null without a config. Offset 0 is the bonus level accepted last, 1 the next on offer.
    const LevelConfig* GetActualLevelConfig() const;
    const LevelConfig* GetActualBonusLevelConfig(int offset) const;
    int GetSpecialLevelPrefabIndex(int offset) const;

    /// Returns the level when it is shown within the call. A reference that cannot be loaded gives
    /// way to the next of its list. An empty list shows nothing and does not complete.
    Level ShowLocation(LevelType type, int index, Action onShowComplete = {});
    /// The level that the levels controller stands on, regular or bonus.
    void ShowLocation();
    void ShowSpecialLocation();
    /// With `fromInit`, leaves the first level to the chooser when that is on.
    void ShowRegularLocation(bool fromInit, Action onShowComplete = {});
    /// Leaves the controller's level type as it is.
    Level ShowLocation(BrovaLevelView& level);
    using LevelsView::ShowLocation;
    /// A level has been asked for and is not shown yet; the one before it may still be there.
    bool isShowPending() const { return pendingShow_.isRunning(); }

    void CloseCurrentLevel();
    void RestartCurrentLevel();
    void SetActualLevel(Level level) { actualLevel = level; }

protected:
    void OnCreate() override;
    void UpdateView() override {}
    void ShowChangeLocationWindow() override {}

private:
    std::vector<std::string> Names(LevelType type) const;
    /// Finishes within the call when the outcome is known already.
    Task<Level> Load(LevelType type, int index);
    Task<> LoadAndCall(LevelType type, int index, std::function<void(BrovaLevelView&)> onLoaded);
    Task<> ShowByReference(LevelType type, int index, Action onShowComplete);
    Task<bool> ShowFirstThatLoads(LevelType type, int index);
    void Present(BrovaLevelView& level, LevelType type, int index);
    void DestroyLevel();
    /// Once the destroyed level has been freed.
    Task<> ReturnFreedMemory();

    std::set<std::string> unloadable_;
    Task<> pendingShow_;
};

}  // namespace Brova
