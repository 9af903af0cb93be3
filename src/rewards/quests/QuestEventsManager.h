#pragma once

#include "engine/core/Event.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

/// A level's difficulty.
enum class TypeLevels { Easy, Medium, Hard, Expert };

/// What quests listen to. It must be created before the game root.
class QuestEventsManager : public BehaviourHasInstance<QuestEventsManager> {
public:
    Event<> NewLevelLoaded;  ///< Not for a restart.
    Event<> EasyLevelComplite;
    Event<> MediumLevelComplite;
    Event<> HardLevelComplite;
    Event<> ExpertLevelComplite;
    Event<> InitGame;  ///< Each time the main menu is shown.

    /// The event of a won level; null for a value outside the four.
    Event<>* LevelComplite(TypeLevels type) {
        switch (type) {
            case TypeLevels::Easy: return &EasyLevelComplite;
            case TypeLevels::Medium: return &MediumLevelComplite;
            case TypeLevels::Hard: return &HardLevelComplite;
            case TypeLevels::Expert: return &ExpertLevelComplite;
        }
        return nullptr;
    }
};

}  // namespace Brova
