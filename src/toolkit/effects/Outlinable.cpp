/*
 * Treats the outline nodes as one switch: setting writes to both lists, but reading asks only the
 * first outlinable, and gives false without one.
 */
#include "toolkit/effects/Outlinable.h"

#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::Outline {

bool Outlinable::outlined() const {
    return !outlinables.empty() && outlinables.front() && outlinables.front()->active();
}

void Outlinable::setOutlined(bool outlined) {
    for (const Ref<Node>& each : outlinables) Utils::SetActiveSafe(each, outlined);
    for (const Ref<Node>& each : cloneOverOutlinables) Utils::SetActiveSafe(each, outlined);
}

}  // namespace VelmarTools::Outline
