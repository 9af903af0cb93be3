#pragma once

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "game/Prelude.h"
#include "game/levels/LevelType.h"

namespace Brova {

class BrovaLevelView;

/// The levels of one type, as three parallel lists. The level view uses either the templates or the
/// references.
struct LevelsSequence {
    LevelType levelType = LevelType::Regular;
    std::vector<Ref<BrovaLevelView>> levels;
    std::vector<TemplateReference> levelsReference;
    bool autofillNames = false;  ///< For authoring tools.
    std::vector<std::string> levelNames;

    LevelsSequence() = default;
    LevelsSequence(LevelType type, std::vector<TemplateReference> references, bool autofill,
                   std::vector<std::string> names);

    const std::vector<Ref<BrovaLevelView>>& Levels() const { return levels; }
    int LevelsCount() const { return int(levels.size()); }
    /// Empty outside the list.
    Ref<BrovaLevelView> GetLevel(int index) const;

    int LevelsReferenceCount() const { return int(levelsReference.size()); }
    /// Null outside the list.
    const TemplateReference* GetLevelReference(int index) const;

    const std::vector<std::string>& LevelNames() const { return levelNames; }
    /// The index is clamped to the list; empty without any names.
    std::string GetLevelName(int index) const;
    /// For authoring tools: a running game is given its names.
    void FillNames() {}
};

}  // namespace Brova
