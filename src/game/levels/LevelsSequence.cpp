/*
 * Looks up levels, template references and names by index, each against the size of its own list,
 * so the lists may differ in length.
 */
#include "game/levels/LevelsSequence.h"

#include <algorithm>

#include "game/levels/BrovaLevelView.h"

namespace Brova {

// `levels` is not set here, so `GetLevel` gives null until that list is filled separately.
LevelsSequence::LevelsSequence(LevelType type, std::vector<TemplateReference> references,
                               bool autofill, std::vector<std::string> names)
    : levelType(type),
      levelsReference(std::move(references)),
      autofillNames(autofill),
      levelNames(std::move(names)) {}

Ref<BrovaLevelView> LevelsSequence::GetLevel(int index) const {
    return index >= 0 && index < LevelsCount() ? levels[index] : nullptr;
}

const TemplateReference* LevelsSequence::GetLevelReference(int index) const {
    return index >= 0 && index < LevelsReferenceCount() ? &levelsReference[index] : nullptr;
}

std::string LevelsSequence::GetLevelName(int index) const {
    // With three names, index 7 gives the last and -1 the first. The empty check comes first
    // because the clamp would otherwise get an upper bound of -1, below its lower one.
    return levelNames.empty() ? "" : levelNames[std::clamp(index, 0, int(levelNames.size()) - 1)];
}

}  // namespace Brova
