/*
 * Searches the shared list of defines for an exact match, and applies the result to a node once,
 * at creation.
 */
#include "toolkit/build/Defines.h"

#include <algorithm>

#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools {

bool DefinesSettings::Exists(std::string_view define) {
    return std::ranges::count(instance().defines, define) > 0;
}

void EnabledWhenDefine::OnCreate() {
    Utils::SetActiveSafe(parent, DefinesSettings::Exists(define));
}

}  // namespace VelmarTools
