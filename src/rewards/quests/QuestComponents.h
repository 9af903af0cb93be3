#pragma once

#include <cstdint>

namespace Brova {

/// Saved by name.
enum class QuestState { None, Ready, Started, Completed, Failed, Closed };

/// Marks that the quest entities exist.
struct QuestsTag {
    bool _ = false;
};

/// One entity per quest.
struct QuestData {
    int64_t id = 0;
    QuestState state = QuestState::None;
};

/// The wins counted by a quest for levels of one difficulty.
struct PassedLevels {
    int32_t value = 0;
};

/// The consecutive days counted by a daily quest.
struct DailyActivity {
    int64_t startDay = 0;  ///< The last day counted: local time, in 100 ns ticks since 0001-01-01.
    int32_t days = 0;
};

}  // namespace Brova
