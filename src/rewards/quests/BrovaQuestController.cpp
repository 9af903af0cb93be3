/*
 * Keeps the saved quest entities in step with the configs that the manager lists, and reads and
 * writes their state and counters. On start-up the entities are created or reconciled first, then
 * the infos tie each id to its entity and config. When the whole world is ready, the manager
 * initialises the quests, which look themselves up in those infos. The getters and setters by id
 * therefore work only after InitInfos.
 */
#include "rewards/quests/BrovaQuestController.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "rewards/quests/BrovaQuestsManager.h"
#include "rewards/quests/QuestKinds.h"

namespace Brova {
namespace {

const std::vector<Ref<BaseQuestConfig>>& Configs() {
    return BrovaQuestsManager::instance->quests;
}

/// The null entity when there is none.
Entity FindQuest(int64_t id) {
    for (const Entity quest : BrovaQuestController::GetEntities()) {
        if (ECSUtils::GetComponentData<QuestData>(quest).id == id) return quest;
    }
    return {};
}

/// Gives a quest the counter of its kind, unless it has it.
void AddCounter(Entity quest, const BaseQuestConfig& config) {
    if (dynamic_cast<const QuestConfig_LevelsPassedTypes*>(&config) &&
        !ECSUtils::HasComponent<PassedLevels>(quest)) {
        ECSUtils::AddComponent<PassedLevels>(quest);
    }
    if (dynamic_cast<const QuestConfig_DailyActivity*>(&config) &&
        !ECSUtils::HasComponent<DailyActivity>(quest)) {
        // The day of creation is stored as the last day counted, with 0 days, so the next calendar
        // day is the first that can add to the streak.
        ECSUtils::AddComponent(quest, DailyActivity{.startDay = Calendar::localTicks()});
    }
}

}  // namespace

// The skin controllers come later and lock every reward that is not owned, so the quests, which
// unlock the earned ones, start once the whole world is ready.
BrovaQuestController::BrovaQuestController() {
    root()->onWorldInited.Subscribe(*this, &BrovaQuestController::InitQuests);
}

void BrovaQuestController::InitDefault() {
    ECSUtils::CreateEntity(QuestsTag{});
    for (const Ref<BaseQuestConfig>& config : Configs()) CreateQuest(*config);
    // The quests start from nothing here, so rewards still queued from earlier progress must not
    // be shown.
    BrovaQuestsManager::instance->DropRewards();
}

void BrovaQuestController::OnInited() {
    // The tag tells saved quests from a first start, even when the manager lists no quests at all.
    if (ECSUtils::GetSingleEntity<QuestsTag>(true)) {
        ValidateQuests();
    } else {
        InitDefault();
    }
    InitInfos();
}

Entity BrovaQuestController::CreateQuest(const BaseQuestConfig& config) {
    const Entity quest = ECSUtils::CreateEntity(QuestData{.id = config.id});
    AddCounter(quest, config);
    return quest;
}

// Goes from configs to entities, then back. With saved ids 1 and 2 and configs 2 and 3, entity 2
// is kept with its progress, 3 is created and 1 is removed.
void BrovaQuestController::ValidateQuests() {
    std::vector<Entity> listed;
    for (const Ref<BaseQuestConfig>& config : Configs()) {
        const Entity saved = FindQuest(config->id);
        // A saved entity may lack the counter that its config now calls for, and the getters read
        // that component without checking for it.
        if (saved) AddCounter(saved, *config);
        listed.push_back(saved ? saved : CreateQuest(*config));
    }
    // New entities are in this list too, which is why they were added to `listed` above. The list
    // is a copy, so removing entities does not disturb the loop.
    for (const Entity quest : GetEntities()) {
        if (std::ranges::find(listed, quest) == listed.end()) ECSUtils::RemoveEntity(quest);
    }
}

void BrovaQuestController::InitInfos() {
    questInfos.clear();
    for (const Ref<BaseQuestConfig>& config : Configs()) {
        // `emplace` refuses a key that is already present, which is how a shared id is noticed.
        if (!questInfos.emplace(config->id, QuestInfo{FindQuest(config->id), config}).second) {
            throw std::logic_error("Two quests have the id of " + config->node().name);
        }
    }
}

// In the manager's order, which is thus the order of rewards that are earned together.
void BrovaQuestController::InitQuests() {
    BrovaQuestsManager::instance->InitQuests();
}

// Copies from `questInfos`, so it has to follow InitInfos. Within a trigger the quests are ordered
// by id, not as the manager lists them.
void BrovaQuestController::InitUpdateTriggers() {
    updateTriggers.clear();
    for (const auto& [id, info] : questInfos) {
        updateTriggers[info.config->updateTrigger].push_back(info);
    }
}

void BrovaQuestController::SetState(Entity quest, QuestState state) {
    ECSUtils::ModifyComponent<QuestData>(quest, [=](QuestData& data) { data.state = state; });
}

int BrovaQuestController::GetDays(int64_t id) const {
    return ECSUtils::GetComponentData<DailyActivity>(GetQuestEntity(id)).days;
}

int64_t BrovaQuestController::GetStartDay(int64_t id) const {
    return ECSUtils::GetComponentData<DailyActivity>(GetQuestEntity(id)).startDay;
}

void BrovaQuestController::SetDays(int64_t id, int value) {
    // The component is written as a whole, so the start day is read back and passed along;
    // SetStartTime does the same with the days.
    ECSUtils::SetComponentData(GetQuestEntity(id), DailyActivity{GetStartDay(id), value});
}

void BrovaQuestController::SetStartTime(int64_t id, int64_t ticks) {
    ECSUtils::SetComponentData(GetQuestEntity(id), DailyActivity{ticks, GetDays(id)});
}

int BrovaQuestController::GetCompliteLevels(int64_t id) const {
    return ECSUtils::GetComponentData<PassedLevels>(GetQuestEntity(id)).value;
}

void BrovaQuestController::SetCompliteLevels(Entity quest, int value) {
    ECSUtils::SetComponentData(quest, PassedLevels{value});
}

}  // namespace Brova
