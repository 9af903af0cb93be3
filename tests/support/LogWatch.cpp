/*
 * Sends the engine's log into two lists, one of whole messages and one of the texts at Error level
 * or above, and turns the errors left at the end into test failures.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

namespace Testing {

using namespace Engine;

LogWatch::LogWatch() {
    Log::SetOutput([this, echo = std::getenv("BROVA_TEST_LOG")](const LogMessage& message) {
        if (echo) fmt::print(stderr, "{}\n", message.text);
        messages_.push_back(message);
        if (message.level >= LogLevel::Error) errors_.push_back(message.text);
    });
}

LogWatch::~LogWatch() {
    // The output function holds this object's address, so it is replaced before the lists go.
    Log::SetOutput({});
    // An error in a frame step comes again in every frame.
    errors_.erase(std::unique(errors_.begin(), errors_.end()), errors_.end());
    // Only neighbouring repeats were merged, so two alternating errors still fill the ten places.
    errors_.resize(std::min<std::size_t>(errors_.size(), 10));
    for (const auto& error : errors_) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogWatch::TakeErrors(std::string_view text) {
    // The message stays in messages_, so Count still finds an error after it was taken.
    return int(
        std::erase_if(errors_, [&](const auto& error) { return error.find(text) != text.npos; }));
}

int LogWatch::Count(std::string_view text) const {
    return int(std::ranges::count_if(
        messages_, [&](const auto& message) { return message.text.find(text) != text.npos; }));
}

}  // namespace Testing
