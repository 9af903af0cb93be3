/*
 * Sends each message to the redirection or to standard error, then raises it to listeners. Output
 * comes first, so a message is written even when raised from within a listener. Such a nested
 * message goes no further, which stops a listener that logs from calling itself without end.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

namespace Engine::Log {
namespace {

std::function<void(const LogMessage&)> redirection;
PerRun<Event<const LogMessage&>> messageEvent;
bool notifying = false;

void Print(const LogMessage& message) {
    // Indexed by LogLevel, so the order must match the enum.
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%s\n", prefixes[int(message.level)], message.text.c_str());
}

}  // namespace

void Write(LogLevel level, std::string text) {
    const LogMessage message{level, std::move(text)};
    redirection ? redirection(message) : Print(message);
    // The outer call alone resets the flag. A throwing listener does not skip that, since Dispatch
    // catches and logs what it throws.
    if (std::exchange(notifying, true)) return;
    messageEvent->Raise(message);
    notifying = false;
}

void Exception(const std::exception_ptr& error) {
    try {
        // An exception_ptr can only be inspected by throwing it again and catching it.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Write(LogLevel::Exception, fmt::format("{}: {}", ShortTypeName(typeid(e)), e.what()));
    } catch (...) {
        Write(LogLevel::Exception, "something that is not an exception was thrown");
    }
}

Event<const LogMessage&>& onMessage() {
    return *messageEvent;
}

void SetOutput(std::function<void(const LogMessage&)> output) {
    redirection = std::move(output);
}

}  // namespace Engine::Log
