#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// Collects the log while it exists, and fails the test on any error that was not taken.
/// Set BROVA_TEST_LOG to see the messages as they come.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// Accepts the errors so far that contain `text`, and says how many they were.
    int TakeErrors(std::string_view text);
    /// How many messages of any level have contained `text`.
    int Count(std::string_view text) const;
    const std::vector<Engine::LogMessage>& messages() const { return messages_; }

private:
    std::vector<Engine::LogMessage> messages_;
    std::vector<std::string> errors_;
};

}  // namespace Testing
