#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/Prelude.h"
#include "engine/tasks/Task.h"
#include "toolkit/root/BehaviourSingleton.h"

namespace VelmarTools::DebugTools {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    std::string logString;
    std::string stackTrace;
    LogType type = LogType::Log;

    std::string ToString() const;
};

/// Keeps the first messages and the first errors since it was last cleared; later ones are dropped.
class LogsCapturer : public BehaviourSingleton<LogsCapturer> {
public:
    struct Report {
        std::string title, body;
    };

    std::vector<LogType> capturedTypes{LogType::Error, LogType::Exception, LogType::Assert,
                                       LogType::Log};
    int lastLogsCount = 40;
    int lastErrorsCount = 10;
    std::vector<std::shared_ptr<const LogEntry>> capturedLogs;

    static bool IsError(LogType type) {
        return type == LogType::Error || type == LogType::Exception;
    }

    void OnLogReceived(std::string message, std::string stackTrace, LogType type);
    Report GetAllLogsString() const;
    /// Gives the reason of a failure, or an empty text.
    Task<std::string> EmailLogs();
    void CopyAllLogs() const;
    void ClearLogs() { capturedLogs.clear(); }

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools::DebugTools
