/*
 * Carries a quest from its saved state to its reward. The state is read from the quest's entity
 * through the controller, so the controller must have built its infos before a state is asked for.
 * CheckGoal refreshes the shown progress first, then asks Goal, which each kind of quest defines
 * for itself.
 */
#include "rewards/quests/BaseQuestConfig.h"

#include "game/BrovaRoot.h"
#include "rewards/quests/BrovaQuestController.h"
#include "rewards/quests/BrovaQuestsManager.h"
#include "rewards/skins/BrovaSkinController.h"
#include "services/analytics/HCAnalyticsManager.h"

namespace Brova {

BrovaQuestController& BaseQuestConfig::QuestController() {
    return *BrovaRoot::instance->quests;
}

const QuestInfo& BaseQuestConfig::Info() const {
    return QuestController().GetQuestInfo(id);
}

QuestState BaseQuestConfig::state() const {
    return ECSUtils::GetComponentData<QuestData>(Info().entity).state;
}

bool BaseQuestConfig::ShouldWatchForUpdates() const {
    return state() == QuestState::Started || state() == QuestState::Completed;
}

void BaseQuestConfig::CheckGoal() {
    UpdateView();
    if (Goal()) OnGoalReached();
}

void BaseQuestConfig::UpdateView() {
    SetAmound();
    UpdateButton.Raise(amound, Description());
}

// Must run once per completion, since each call queues the reward again; CountingQuest::CheckQuest
// turns completed quests away beforehand.
void BaseQuestConfig::OnGoalReached() {
    QuestController().CompleteQuest(id);
    UnlockReward();
    BrovaQuestsManager::instance->SetReadySkin(skin, MissionCompleteText());
    HCAnalyticsManager::TrackCustomEvent("CUSTOM:QUESTS:COMPLETED:" + node().name);
}

void BaseQuestConfig::UnlockReward() const {
    skin->Controller()->UnlockSkin(skin->id);
}

}  // namespace Brova
