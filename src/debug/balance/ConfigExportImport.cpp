/*
 * Turns the balance configs into one text and back, and moves that text to and from a file or the
 * clipboard. Saving and copying both go through `Export`; loading and pasting both go through
 * `Import`, which takes one block off the text per config and then refreshes the editor. The two
 * directions share `GetBalanceSettings`, whose order gives the blocks their positions.
 */
#include "debug/balance/ConfigExportImport.h"

#include "debug/balance/ConfigDebugView.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/types/Json.h"
#include "engine/types/Value.h"
#include "toolkit/settings/BalanceSettings.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::DebugTools {

namespace {

constexpr std::string_view nameEnd = ":\n";
constexpr std::string_view blockEnd = "\n\n";

using Configs = std::vector<Ref<BalanceSettings>>;

// `typeid` is given the object and not the `Ref`, so that it yields the derived type, which tells
// the configs apart.
std::string TypeName(const Ref<BalanceSettings>& config) {
    const BalanceSettings& object = *config;
    return ShortTypeName(typeid(object));
}

/// Takes the first block off `text`. Returns what is wrong with it, or nothing.
std::string ImportBlock(std::string_view& text, const Configs& configs, size_t position) {
    const size_t length = text.find(blockEnd);
    if (length == text.npos) return "it is missing";
    const std::string_view block = text.substr(0, length);
    text.remove_prefix(length + blockEnd.size());

    const size_t nameLength = block.find(nameEnd);
    if (nameLength == block.npos) return "it has no name line";
    const std::string name(block.substr(0, nameLength));
    const auto named = std::ranges::find(configs, name, TypeName);
    // The config at the block's own position wins when its type has the right name. So two configs
    // of one type, at positions 3 and 4, take a block each, where the search alone would give both
    // to 3. A name that no config has falls back to the position too.
    const bool misplaced = named != configs.end() && TypeName(configs[position]) != name;
    const BalanceSettings& target = misplaced ? **named : *configs[position];

    const auto result = Json::Read(block.substr(nameLength + nameEnd.size()), Value::View(target));
    return fmt::to_string(fmt::join(result.problems, "; "));
}

}  // namespace

std::filesystem::path ConfigExportImport::path() {
    return App::dataFolder() / "SaveBalance.dat";
}

bool ConfigExportImport::saveExists() {
    // With an error code, a failed check counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path(), error);
}

Configs ConfigExportImport::GetBalanceSettings() {
    Configs configs = BalanceSettings::instances();
    std::erase_if(configs, [](const Ref<BalanceSettings>& config) {
        return bool(config.As<ILocationBalanceSettings>());
    });
    std::ranges::stable_sort(configs, [](const auto& a, const auto& b) {
        return StringUtils::CompareTexts(TypeName(a), TypeName(b)) < 0;
    });
    return configs;
}

std::string ConfigExportImport::Export() {
    std::string text;
    for (const auto& config : GetBalanceSettings()) {
        text += fmt::format("{}{}{}{}", TypeName(config), nameEnd,
                            Json::Write(Value::View(*config)), blockEnd);
    }
    return text;
}

void ConfigExportImport::Import(std::string text) {
    if (text.empty()) return;
    // Carriage returns go first, since ":\r\n" would not match `nameEnd`. The end added below lets
    // a text without its closing blank line keep its last block.
    std::erase(text, '\r');
    if (!text.ends_with(blockEnd)) text += blockEnd;

    const Configs configs = GetBalanceSettings();
    std::string_view rest = text;
    // The configs set the number of rounds: for three configs and two blocks, the third is logged
    // as missing, while blocks beyond the last config are not read.
    for (size_t i = 0; i < configs.size(); ++i) {
        const std::string problem = ImportBlock(rest, configs, i);
        if (problem.empty()) continue;
        Log::Error("The balance import stops at block {}: {}", i + 1, problem);
        break;
    }
    // This runs after a failed import too, as the blocks before the bad one are already in the
    // configs.
    if (ConfigDebugView::instance) ConfigDebugView::instance->UpdateConfigValuesView();
}

int ConfigExportImport::GetConfigsCount(std::string_view text) {
    return text.empty() ? -1 : StringUtils::Count(text, blockEnd);
}

std::optional<std::string> ConfigExportImport::TryReadFile() {
    try {
        return Files::Read(path());
    } catch (const std::system_error& error) {
        Log::Error("The balance file cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void ConfigExportImport::Save() {
    Files::WriteAtomically(path(), Export());
}

void ConfigExportImport::Load() {
    Import(TryReadFile().value_or(""));
}

void ConfigExportImport::Copy() {
    StringUtils::CopyToClipboard(Export());
}

void ConfigExportImport::Paste() {
    Import(StringUtils::PasteFromClipboard().value_or(""));
}

void ConfigExportImport::ClearSave() {
    std::filesystem::remove(path());
}

}  // namespace VelmarTools::DebugTools
