/*
 * Collects log messages as entries and joins them into one text for mail or the clipboard.
 * OnCreate subscribes to the engine's log, each message goes to OnLogReceived, which filters by
 * type and by quota, and the report is built from capturedLogs on demand.
 */
#include "debug/logs/LogsCapturer.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "services/mail/EmailToDevs.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::DebugTools {

namespace {

std::string_view NameOf(LogType type) {
    // Indexed by the enum's value, so the names must keep the order of LogType: Warning is 2 and
    // takes the third name.
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return names[static_cast<int>(type)];
}

LogType TypeOfLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Exception: return LogType::Exception;
        default: return LogType::Log;
    }
}

}  // namespace

std::string LogEntry::ToString() const {
    return fmt::format("{0}:{1}\n{2}", NameOf(type), logString, stackTrace);
}

void LogsCapturer::OnCreate() {
    BehaviourSingleton::OnCreate();
    Log::onMessage().Subscribe(*this, [this](const LogMessage& message) {
        OnLogReceived(message.text, "", TypeOfLevel(message.level));
    });
}

void LogsCapturer::OnLogReceived(std::string message, std::string stackTrace, LogType type) {
    // Warnings stop here by default, as capturedTypes does not list them.
    if (std::ranges::count(capturedTypes, type) == 0) return;
    // Errors and other messages have separate quotas, so a flood of plain messages cannot use up
    // the room for errors. With 40 plain messages and 3 errors kept, another plain message is
    // dropped but another error is still stored.
    const auto kept = std::ranges::count_if(
        capturedLogs, [type](const auto& entry) { return IsError(entry->type) == IsError(type); });
    if (kept >= (IsError(type) ? lastErrorsCount : lastLogsCount)) return;
    capturedLogs.push_back(
        std::make_shared<LogEntry>(LogEntry{std::move(message), std::move(stackTrace), type}));
}

LogsCapturer::Report LogsCapturer::GetAllLogsString() const {
    Report report{fmt::format("{0} Logs", capturedLogs.size()), ""};
    for (const auto& entry : capturedLogs) report.body += entry->ToString() + "\n\n";
    return report;
}

Task<std::string> LogsCapturer::EmailLogs() {
    const Report report = GetAllLogsString();
    return EmailToDevs::Send(report.title, report.body);
}

void LogsCapturer::CopyAllLogs() const {
    const Report report = GetAllLogsString();
    StringUtils::CopyToClipboard(EmailToDevs::GetEmailTitle(report.title) + "\n" + report.body);
}

}  // namespace VelmarTools::DebugTools
