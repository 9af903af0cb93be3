/*
 * Implements the quests that count towards a target. Init loads the saved progress and subscribes
 * CheckQuest to the quest's event. Each event then starts the quest if needed, lets its kind
 * advance the count, and checks the goal. Daily and difficulty quests save their own counters
 * through the controller, while the level quest reads the game's level index and stores nothing.
 */
#include "rewards/quests/QuestKinds.h"

#include <array>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "game/GameConfig.h"
#include "game/levels/GameManager.h"
#include "platform/text/Localization.h"
#include "rewards/quests/BrovaQuestController.h"

namespace Brova {
namespace {

using std::chrono::days;

/// Whole days since the start of the year 1.
days DateOf(int64_t ticks) {
    return std::chrono::floor<days>(Calendar::Ticks(ticks));
}

unsigned DayOfMonth(days date) {
    // Shifts the date to count from 1970, as `sys_days` does: one day after the 1970 date gives 2
    // January, so 2.
    const std::chrono::sys_days day(date - DateOf(Calendar::ticksAt1970));
    return unsigned(std::chrono::year_month_day(day).day());
}

struct Difficulty {
    const char* name;
    const char* descriptionKey;
};

/// Null for a value outside the four.
const Difficulty* Describe(TypeLevels type) {
    static constexpr std::array<Difficulty, 4> all{{{"Easy", "Quest_PassEasyLevels"},
                                                    {"Medium", "Quest_PassMediumLevels"},
                                                    {"Hard", "Quest_PassHardLevels"},
                                                    {"Expert", "Quest_PassExtremeLevels"}}};
    // A negative value becomes a huge one in the cast, so a single comparison rejects both ends.
    return size_t(type) < all.size() ? &all[size_t(type)] : nullptr;
}

}  // namespace

bool CountingQuest::StartCondition() const {
    return state() == QuestState::None || state() == QuestState::Ready;
}

std::string CountingQuest::MissionCompleteText() const {
    // The target stands on both sides, so the text reads 5/5 even if the count has gone past 5.
    return fmt::format("{0}: {1}/{1}", Description(), target());
}

void CountingQuest::SetAmound() {
    amound = fmt::format("{}/{}", count(), target());
}

void CountingQuest::Init() {
    Event<>* event = trigger();
    // Init can run again on the same object; without this, one event could be counted twice.
    if (event) event->Unsubscribe(*this);

    const bool open = GameConfig::instance->useQuests && state() != QuestState::Closed;
    node().SetActive(open);
    if (!open) return;

    // CheckQuest stops at completed quests, so OnGoalReached will not unlock this reward again. It
    // is unlocked here without being queued a second time.
    if (state() == QuestState::Completed) UnlockReward();
    // Must come before UpdateView, which formats the loaded count.
    LoadProgress();
    if (event) event->Subscribe(*this, &CountingQuest::CheckQuest);
    UpdateView();
}

void CountingQuest::CheckQuest() {
    // A quest completed by one event stays visible until the next, which hides it here.
    if (state() == QuestState::Completed || state() == QuestState::Closed) {
        node().SetActive(false);
        return;
    }
    if (StartCondition()) {
        QuestController().StartQuest(id);
        Log::Info("---{} started", node().name);
    }
    Advance();
    CheckGoal();
}

std::string QuestConfig_DailyActivity::Description() const {
    return Platform::Translate("Quest_DaysPlayed");
}

void QuestConfig_DailyActivity::LoadProgress() {
    currentDay = QuestController().GetDays(id);
    startDay = QuestController().GetStartDay(id);
}

// Compares calendar dates, not elapsed hours: 23:50 and 00:10 the next day are consecutive. With 3
// days to finish, a quest last counted on Monday at 0 days shows 1/4, Tuesday makes it 2/4 and
// Thursday 4/4. If Tuesday is missed, Wednesday starts again at 1/4. A second visit on the same
// day matches neither branch and changes nothing.
void QuestConfig_DailyActivity::Advance() {
    const days checkDay = DateOf(startDay) + days(1);
    const days today = DateOf(Calendar::localTicks());
    Log::Info("---!!! checkDay {}; today {} ", DayOfMonth(checkDay), DayOfMonth(today));
    if (today == checkDay) {
        CountToday(currentDay + 1);
        Log::Info("---!!! AddDay: currentDay {}", currentDay);
    } else if (today > checkDay) {
        CountToday(0);
        Log::Info("---!!! ClearDays: currentDay {}", currentDay);
    }
}

void QuestConfig_DailyActivity::CountToday(int day) {
    currentDay = day;
    // The streak moves its start along with each counted day, so the next check is against
    // tomorrow; after a reset, today becomes the new first day.
    startDay = Calendar::localTicks();
    QuestController().SetDays(id, currentDay);
    QuestController().SetStartTime(id, startDay);
}

std::string QuestConfig_LevelsPassed::Description() const {
    return Platform::Translate("Quest_CompleteLevels");
}

int64_t QuestConfig_LevelsPassed::count() const {
    return GameManager::LevelIndex();
}

std::string QuestConfig_LevelsPassedTypes::Description() const {
    const Difficulty* difficulty = Describe(type);
    return difficulty ? Platform::Translate(difficulty->descriptionKey) : "";
}

void QuestConfig_LevelsPassedTypes::LoadProgress() {
    complitedLevels = QuestController().GetCompliteLevels(id);
    LogCount();
}

void QuestConfig_LevelsPassedTypes::Advance() {
    // Raised before it is saved, so the member and the saved value agree when CheckGoal reads the
    // count.
    QuestController().CompliteLevel(id, ++complitedLevels);
    LogCount();
}

void QuestConfig_LevelsPassedTypes::LogCount() const {
    const Difficulty* difficulty = Describe(type);
    Log::Info("---!!! {} complitedLevels {}", complitedLevels, difficulty ? difficulty->name : "?");
}

}  // namespace Brova
