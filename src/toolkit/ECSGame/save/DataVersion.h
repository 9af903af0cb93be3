#pragma once

#include <cstdint>

#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::ECSGame {

/// The version of the saved types that this build has. Every save carries it.
class DataVersion : public SettingsScriptable<DataVersion> {
public:
    static int32_t versionInd() { return instance()._versionInd; }

    int32_t _versionInd = 1;
};

}  // namespace VelmarTools::ECSGame
