#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "rewards/quests/QuestComponents.h"
#include "rewards/skins/BrovaItemViewConfig.h"

namespace Brova {

class BrovaLineSkinViewConfig;
class BrovaQuestController;
struct QuestInfo;

/// Groups quests; what moves one on is decided by its kind.
enum class QuestTriggerType { MainMenuShown, AfterWinWindow, SkinsWindowOpened, OnGameManagerWin };

/// A mission that unlocks one thread skin. It lies under the quests manager, and its node's name
/// gives it the id by which saves know it.
class BaseQuestConfig : public Component, public IdContainer {
public:
    int64_t id = noId;
    std::shared_ptr<const BrovaLineSkinViewConfig> skin;
    QuestTriggerType updateTrigger = QuestTriggerType::MainMenuShown;
    std::string amound;  ///< The progress, such as "2/5".
    /// With the progress and the description.
    Event<const std::string&, const std::string&> UpdateButton;
    bool validateId = true;  ///< Its id is still to be derived from its name.

    int64_t Id() const override { return id; }
    void setId(int64_t value) override { id = value; }

    static BrovaQuestController& QuestController();
    const QuestInfo& Info() const;
    QuestState state() const;
    bool ShouldWatchForUpdates() const;

    virtual bool Goal() const { return false; }
    virtual bool StartCondition() const { return false; }
    virtual std::string Description() const { return {}; }
    virtual std::string MissionCompleteText() const { return Description(); }

    /// Runs whenever the world is initialised, so also after a reset.
    virtual void Init() {}
    virtual void CheckGoal();
    virtual void SetAmound() {}
    virtual void OnGoalReached();
    void UpdateView();

protected:
    void UnlockReward() const;
};

}  // namespace Brova
