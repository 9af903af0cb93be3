#pragma once

#include <map>

#include "rewards/quests/BaseQuestConfig.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova {

struct QuestInfo {
    Entity entity;
    Ref<BaseQuestConfig> config;
};

/// The saved side of the quests: an entity for each one that the manager lists. An id that is not
/// among them throws `std::out_of_range`.
class BrovaQuestController : public Controller {
public:
    std::map<int64_t, QuestInfo> questInfos;
    std::map<QuestTriggerType, std::vector<QuestInfo>> updateTriggers;

    BrovaQuestController();

    static std::vector<Entity> GetEntities() { return ECSUtils::GetAllEntitiesWith<QuestData>(); }
    const QuestInfo& GetQuestInfo(int64_t id) const { return questInfos.at(id); }
    Entity GetQuestEntity(int64_t id) const { return GetQuestInfo(id).entity; }

    void StartQuest(int64_t id) { SetState(GetQuestEntity(id), QuestState::Started); }
    void CompleteQuest(int64_t id) { SetState(GetQuestEntity(id), QuestState::Completed); }
    static void SetState(Entity quest, QuestState state);

    // For daily quests. Times are `Calendar::localTicks`.
    int GetDays(int64_t id) const;
    int64_t GetStartDay(int64_t id) const;
    void SetDays(int64_t id, int value);
    void SetStartTime(int64_t id, int64_t ticks);

    // For quests that count wins.
    int GetCompliteLevels(int64_t id) const;
    void CompliteLevel(int64_t id, int value) { SetCompliteLevels(GetQuestEntity(id), value); }
    static void SetCompliteLevels(Entity quest, int value);

    static Entity CreateQuest(const BaseQuestConfig& config);
    /// Leaves exactly one entity for each config.
    static void ValidateQuests();
    /// Throws `std::logic_error` when two configs share an id.
    void InitInfos();
    void InitQuests();
    void InitUpdateTriggers();

    void InitDefault() override;
    void OnInited() override;
};

}  // namespace Brova
