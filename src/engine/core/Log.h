#pragma once

#include <fmt/format.h>
#include <exception>
#include <functional>
#include <string>

namespace Engine {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel level;
    std::string text;
};

namespace Log {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& error);

/// Raised for every message, except those that its own listeners write.
Event<const LogMessage&>& onMessage();

/// Replaces standard error as the log's destination, across runs; an empty one restores it.
void SetOutput(std::function<void(const LogMessage&)> output);

}  // namespace Log

/// Calls into a script: what it throws is logged, and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
