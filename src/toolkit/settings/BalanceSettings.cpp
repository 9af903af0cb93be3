/*
 * Keeps the run's list of live configs and imports debug values into them. Configs join in
 * OnCreate and leave in OnDestroy, and BalanceSettingsOf tries the import after each creation,
 * once the new config is listed.
 */
#include "toolkit/settings/BalanceSettings.h"

#include <optional>

#include "toolkit/build/BuildMode.h"

namespace VelmarTools::DebugTools {
namespace {

PerRun<std::vector<Ref<BalanceSettings>>> liveConfigs;
PerRun<std::optional<DebugBalanceFile>> debugFile;

}  // namespace

const std::vector<Ref<BalanceSettings>>& BalanceSettings::instances() {
    return *liveConfigs;
}

void BalanceSettings::SetDebugBalanceFile(DebugBalanceFile file) {
    *debugFile = std::move(file);
}

void BalanceSettings::OnCreate() {
    liveConfigs->emplace_back(this);
}

void BalanceSettings::OnDestroy() {
    std::erase(*liveConfigs, Ref(this));
}

void BalanceSettings::LoadDebugBalanceIfNeeded(std::string& loadedText) {
    const std::optional<DebugBalanceFile>& file = *debugFile;
    if (BuildMode::release() || !file) return;
    // The caller keeps the text between calls, so the file is read again only while that text is
    // empty.
    if (loadedText.empty()) loadedText = file->TryReadFile();
    // The counts must be equal: with 3 blocks, the first two creations import nothing and the
    // third does.
    if (file->GetConfigsCount(loadedText) == std::ssize(instances())) file->Import(loadedText);
}

}  // namespace VelmarTools::DebugTools
