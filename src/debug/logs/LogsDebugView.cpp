/*
 * Shows the captured log entries as rows, with the chosen one optionally shown in full. The rows
 * are brought in line with LogsCapturer on each frame, and selecting a row passes its entry
 * through the callback to OnLogSelected, which marks the row and fills the detail view.
 */
#include "debug/logs/LogsDebugView.h"

#include "engine/host/Device.h"
#include "toolkit/UI/ViewLists.h"
#include "toolkit/build/BuildInfo.h"
#include "toolkit/scene/SafeSetters.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::DebugTools {

void LogEntryView::Show(Entry entry, std::function<void(const Entry&)> callback) {
    log = std::move(entry);
    onSelected = std::move(callback);
    Utils::SetTextSafe(message, log->logString);
    Utils::SetTextSafe(stacktrace, log->stackTrace);
    // Error, Assert and Exception turn this on, a wider group than LogsCapturer::IsError, which
    // leaves Assert out.
    Utils::SetActiveSafe(generalErrorParent,
                         log->type != LogType::Log && log->type != LogType::Warning);
}

void LogEntryView::SetSelected(bool selected) {
    Utils::SetActiveSafe(selectedParent, selected);
}

void LogEntryView::OnSelected() {
    // The detail view is filled without a callback, so selecting it does nothing.
    if (onSelected) onSelected(log);
}

void LogEntryView::OnCopyPressed() {
    if (log) StringUtils::CopyToClipboard(log->ToString());
}

void LogsDebugView::OnFirstFrame() {
    SelectNothing();
    // Rows are made from this node, which must not show up as a row itself.
    entryTemplate->node().SetActive(false);
    Utils::SetTextSafe(buildInfo, BuildInfoManager::buildInfo());
    // A desktop program is not told how, or by what, it was installed.
    Utils::SetTextSafe(systemInfo,
                       fmt::format("{0}, {1}, {2}", Device::facts().model, "Unknown", "N/A"));
}

void LogsDebugView::OnFrame() {
    VMTModuleDebugPanel::OnFrame();
    UpdateRows();
}

void LogsDebugView::UpdateRows() {
    Utils::UpdatePrefabsList(views, logs().capturedLogs, *entryTemplate, itemsParent.get(),
                             [this](const LogEntryView::Entry& entry, LogEntryView& row) {
                                 row.Show(entry,
                                          [this](const auto& chosen) { OnLogSelected(chosen); });
                             });
}

void LogsDebugView::OnLogSelected(const LogEntryView::Entry& entry) {
    // Compares pointers, not texts, so two messages with equal text are not both marked.
    for (const auto& row : views) row->SetSelected(row->log == entry);
    if (selectedView) selectedView->Show(entry);
}

Task<> LogsDebugView::EmailLogs() {
    Utils::SetTextSafe(emailingStatus, "sending email...");
    const std::string error = co_await logs().EmailLogs();
    Utils::SetTextSafe(emailingStatus, error.empty() ? "email sent successfully" : error);
}

void LogsDebugView::ClearLogs() {
    logs().ClearLogs();
    // The detail view holds its own shared pointer and would otherwise go on showing a removed
    // entry.
    SelectNothing();
    UpdateRows();
}

}  // namespace VelmarTools::DebugTools
