#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "debug/Prelude.h"
#include "engine/scene/Node.h"

namespace VelmarTools::DebugTools {

class BalanceSettings;

/// The values of all balance configs as one text, in a file or on the clipboard. Each config is a
/// block: its type's name and ":\n", its JSON on one line, and "\n\n".
class ConfigExportImport : public Component {
public:
    static std::filesystem::path path();
    static bool saveExists();

    /// All but those of one location, by the names of their types.
    static std::vector<Ref<BalanceSettings>> GetBalanceSettings();

    static std::string Export();
    /// A block goes to the config that it names, or else to the one at its position. A bad or
    /// missing block is logged, and ends the import there.
    static void Import(std::string text);
    /// -1 for an empty text.
    static int GetConfigsCount(std::string_view text);

    /// Nothing when there is no file, or one that cannot be read, which is logged.
    static std::optional<std::string> TryReadFile();
    static void Save();
    static void Load();
    static void Copy();
    static void Paste();
    static void ClearSave();

    void OnSavePressed() { Save(); }
    void OnLoadPressed() { Load(); }
    void OnCopyPressed() { Copy(); }
    void OnClearSavePressed() { ClearSave(); }
    void OnApplyFromClipboardPressed() { Paste(); }
};

}  // namespace VelmarTools::DebugTools
