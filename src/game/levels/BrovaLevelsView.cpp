// The level lists, and the questions that others ask of them.

#include "game/levels/BrovaLevelsView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/BrovaRoot.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/LevelsConfig.h"

namespace Brova {
namespace {

// Null when no configuration is loaded, which the two public getters below pass on to their
// callers.
const LevelConfig* ConfigOf(LevelType type) {
    return LevelsConfig::instance ? LevelsConfig::instance->GetLevelTypeConfig(type) : nullptr;
}

}  // namespace

void BrovaLevelsView::OnCreate() {
    LevelsView::OnCreate();
    instance = this;
    // Takes the regular list as it stands now. A later SetSequence changes levelSequences but does
    // not hand the new levels to setLocations.
    setLocations(GetRegularLevelsPrefabs());
}

// The pointer leads into levelSequences, so it should not be kept across a call to SetSequence.
const LevelsSequence* BrovaLevelsView::GetSequence(LevelType type) const {
    const auto found = std::ranges::find(levelSequences, type, &LevelsSequence::levelType);
    return found == levelSequences.end() ? nullptr : &*found;
}

// Keeps one sequence per type: the old one is removed before the new one is added at the end.
void BrovaLevelsView::SetSequence(LevelsSequence sequence) {
    const auto old =
        std::ranges::find(levelSequences, sequence.levelType, &LevelsSequence::levelType);
    if (old != levelSequences.end()) levelSequences.erase(old);
    levelSequences.push_back(std::move(sequence));
}

// A missing sequence gives -1, which callers can tell from an empty one with 0. The count comes
// from the references or from the levels themselves, depending on how levels are loaded.
int BrovaLevelsView::GetLocationsCount(LevelType type) const {
    const LevelsSequence* sequence = GetSequence(type);
    if (!sequence) return -1;
    return loadByReference ? sequence->LevelsReferenceCount() : sequence->LevelsCount();
}

bool BrovaLevelsView::LevelIsRepeat() const {
    // Indexes count from 0, so with 10 names index 9 is the last new level and 10 the first
    // repeat. The signed size keeps the comparison signed.
    return controller()->currLocationInd() >= std::ssize(GetRegularLevelNames());
}

std::vector<std::string> BrovaLevelsView::Names(LevelType type) const {
    const LevelsSequence* sequence = GetSequence(type);
    return sequence ? sequence->LevelNames() : std::vector<std::string>();
}

std::string BrovaLevelsView::GetPrefabName(int index) const {
    const LevelsSequence* regular = GetSequence(LevelType::Regular);
    return regular ? regular->GetLevelName(index) : "";
}

// Reads the name from the template itself, and gives the word "null" when there is none. The
// overload without a type asks the sequence for the name and gives an empty string when there is
// no regular sequence.
std::string BrovaLevelsView::GetPrefabName(LevelType type, int index) const {
    const Level level = GetLocationPrefab(type, index);
    return level ? level->node().name : "null";
}

void BrovaLevelsView::PrintRegularNames() const {
    std::string listing;
    for (const std::string& name : GetRegularLevelNames()) listing += name + ",";
    Log::Info("{}", listing);
}

BrovaLevelsView::Level BrovaLevelsView::GetLocationPrefab(LevelType type, int index) const {
    const LevelsSequence* sequence = GetSequence(type);
    return sequence ? sequence->GetLevel(index) : nullptr;
}

std::vector<BrovaLevelsView::Level> BrovaLevelsView::GetRegularLevelsPrefabs() const {
    const LevelsSequence* regular = GetSequence(LevelType::Regular);
    return regular ? regular->Levels() : std::vector<Level>();
}

// Covers only the types in the controller's current sequence, and in that order, so the result
// changes when the sequence does. Types without a level list are left out.
std::vector<BrovaLevelsView::Level> BrovaLevelsView::GetBonusLevelsPrefabs() const {
    std::vector<Level> levels;
    for (const LevelType type : BrovaRoot::instance->levels->bonusTypeSequence) {
        if (const LevelsSequence* sequence = GetSequence(type)) {
            std::ranges::copy(sequence->Levels(), std::back_inserter(levels));
        }
    }
    return levels;
}

const TemplateReference* BrovaLevelsView::GetLocationPrefabReference(LevelType type,
                                                                     int index) const {
    const LevelsSequence* sequence = GetSequence(type);
    return sequence ? sequence->GetLevelReference(index) : nullptr;
}

bool BrovaLevelsView::LevelIsLoaded(LevelType type, int index) const {
    return bool(GetLoadedPrefab(type, index));
}

// Only looks the template up by its reference id and does not start a load.
BrovaLevelsView::Level BrovaLevelsView::GetLoadedPrefab(LevelType type, int index) const {
    const TemplateReference* reference = GetLocationPrefabReference(type, index);
    // The end iterator stands for both cases, no reference and not loaded, so one test below turns
    // either into null.
    const auto found = reference ? locationsPrefabs.find(reference->id) : locationsPrefabs.end();
    return found == locationsPrefabs.end() ? nullptr : found->second;
}

const LevelConfig* BrovaLevelsView::GetActualLevelConfig() const {
    return ConfigOf(LevelType::Regular);
}

// Only the type of the slot is used. When there is no such bonus level, the default slot has the
// regular type, and so the regular configuration is returned.
const LevelConfig* BrovaLevelsView::GetActualBonusLevelConfig(int offset) const {
    return ConfigOf(BrovaRoot::instance->levels->GetBonusLevelPrefabIndex(offset).type);
}

// Gives -1, the index of the default slot, when there is no such bonus level.
int BrovaLevelsView::GetSpecialLevelPrefabIndex(int offset) const {
    return BrovaRoot::instance->levels->GetBonusLevelPrefabIndex(offset).index;
}

}  // namespace Brova
