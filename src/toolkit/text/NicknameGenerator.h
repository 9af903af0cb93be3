#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools {

/// Names for made-up players. An empty list gives none.
struct NicknameGenerator : SettingsScriptable<NicknameGenerator> {
    std::vector<std::string> options = DefaultOptions();

    static std::optional<std::string> GetRandomNickname();
    /// The same for the same low 32 bits of an id, for as long as the list is.
    static std::optional<std::string> GetNickname(std::int64_t id);

private:
    static std::vector<std::string> DefaultOptions();
};

}  // namespace VelmarTools
