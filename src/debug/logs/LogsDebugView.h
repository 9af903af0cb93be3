/*
 * Declares the log tab and the view of a single entry, which serves both as a list row and as the
 * detail pane. Views share ownership of their entries with LogsCapturer, so an entry stays valid
 * in a view after the capturer has cleared it.
 */
#pragma once

#include "debug/items/DebugPanelItemView.h"
#include "debug/logs/LogsCapturer.h"

namespace VelmarTools::DebugTools {

/// One row of the log, or the entry in full. Any of its parts may be left out.
class LogEntryView : public Component {
public:
    using Entry = std::shared_ptr<const LogEntry>;

    Ref<Label> message;
    Ref<Label> stacktrace;
    Ref<Node> generalErrorParent;
    Ref<Node> selectedParent;
    Entry log;

    void Show(Entry entry, std::function<void(const Entry&)> callback = {});
    void SetSelected(bool selected);
    void OnSelected();
    void OnCopyPressed();

protected:
    void OnCreate() override { SetSelected(false); }

private:
    std::function<void(const Entry&)> onSelected;
};

class LogsDebugView : public VMTModuleDebugPanel {
public:
    Ref<LogEntryView> entryTemplate;
    Ref<Node> itemsParent;
    // These four may be empty.
    Ref<LogEntryView> selectedView;
    Ref<Label> buildInfo, systemInfo, emailingStatus;
    std::vector<Ref<LogEntryView>> views;

    std::string tab() const override { return "Logs"; }
    std::string module() const override { return "DEBUG_LOGS"; }
    bool wholeTab() const override { return true; }
    // Called on the template when the panel registers its items, so capture starts before the tab
    // is first opened.
    void OnDebugPanelAwake() override { LogsCapturer::EnsureExists(); }

    static LogsCapturer& logs() { return LogsCapturer::instance(); }

    void OnLogSelected(const LogEntryView::Entry& entry);
    Task<> EmailLogs();
    void CopyAllLogs() { logs().CopyAllLogs(); }
    void ClearLogs();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // No row holds the pointer of a new entry, so this unmarks them all and blanks the detail
    // view.
    void SelectNothing() { OnLogSelected(std::make_shared<LogEntry>()); }
    void UpdateRows();
};

}  // namespace VelmarTools::DebugTools
