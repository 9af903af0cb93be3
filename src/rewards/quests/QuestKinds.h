#pragma once

#include "rewards/quests/BaseQuestConfig.h"
#include "rewards/quests/QuestEventsManager.h"

namespace Brova {

/// A quest that listens to one event, and is complete when its count reaches its target.
class CountingQuest : public BaseQuestConfig {
public:
    bool Goal() const override { return count() >= target(); }
    bool StartCondition() const override;
    std::string MissionCompleteText() const override;
    void Init() override;
    void SetAmound() override;

protected:
    virtual int64_t count() const = 0;
    virtual int64_t target() const = 0;
    /// May be null.
    virtual Event<>* trigger() const = 0;
    virtual void LoadProgress() {}
    virtual void Advance() {}

private:
    void CheckQuest();
};

/// Play on consecutive days. The first day is not among `daysToFinish`, but is shown as day 1.
class QuestConfig_DailyActivity : public CountingQuest {
public:
    int daysToFinish = 3;
    int currentDay = 0;
    int64_t startDay = 0;  ///< The last day counted, in `Calendar::localTicks`.

    std::string Description() const override;

protected:
    int64_t count() const override { return int64_t{currentDay} + 1; }
    int64_t target() const override { return int64_t{daysToFinish} + 1; }
    Event<>* trigger() const override { return &QuestEventsManager::instance->InitGame; }
    void LoadProgress() override;
    void Advance() override;

private:
    void CountToday(int day);
};

/// Reach a level index.
class QuestConfig_LevelsPassed : public CountingQuest {
public:
    int levelsToFinish = 5;

    std::string Description() const override;

protected:
    int64_t count() const override;
    int64_t target() const override { return levelsToFinish; }
    Event<>* trigger() const override { return &QuestEventsManager::instance->NewLevelLoaded; }
};

/// Win levels of one difficulty.
class QuestConfig_LevelsPassedTypes : public CountingQuest {
public:
    TypeLevels type = TypeLevels::Easy;
    int levelsToFinish = 5;
    int complitedLevels = 0;

    std::string Description() const override;

protected:
    int64_t count() const override { return complitedLevels; }
    int64_t target() const override { return levelsToFinish; }
    Event<>* trigger() const override { return QuestEventsManager::instance->LevelComplite(type); }
    void LoadProgress() override;
    void Advance() override;

private:
    void LogCount() const;
};

/// Counts nothing, and can never be completed.
class QuestConfig_StarsClaimed : public BaseQuestConfig {};

}  // namespace Brova
