/*
 * Adds quest progress to the thread's cell by following the quests whose skin has the cell's id.
 * The labels change only when such a quest raises UpdateButton.
 */
#include "rewards/shop/BrovaLineQuestItemView.h"

#include "engine/ui/Label.h"
#include "rewards/quests/BrovaQuestsManager.h"

namespace Brova {

void BrovaLineQuestItemView::Init(SkinConfig config) {
    BrovaLineItemView::Init(config);
    if (BrovaQuestsManager::instance) InitQuest(*config);
}

void BrovaLineQuestItemView::InitQuest(const BrovaSkinViewConfig& config) {
    for (const Ref<BaseQuestConfig>& quest : BrovaQuestsManager::instance->quests) {
        // Quests without a skin are passed over. The search goes on after a match, so questConfig
        // ends as the last one.
        if (!quest->skin || quest->skin->id != config.id) continue;
        questConfig = quest;
        // Subscribed first, so that an update raised inside UpdateView reaches the labels.
        quest->UpdateButton.Subscribe(*this, &BrovaLineQuestItemView::UpdateQuest);
        quest->UpdateView();
    }
}

void BrovaLineQuestItemView::UpdateQuest(const std::string& amount,
                                         const std::string& description) {
    _amoundQuest->setText(amount);
    _descriptionQuest->setText(description);
}

}  // namespace Brova
