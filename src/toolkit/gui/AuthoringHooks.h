#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

// Where an authoring tool would listen in. The running game has no template open for editing, and
// nothing to mark as changed.
namespace VelmarTools {

namespace PrefabUtils {

inline constexpr bool IsPrefabOpening = false;
inline constexpr Node* openedPrefab = nullptr;

inline void SetPrefabDirty() {}

template <class T>
T* InstantiatePrefab(const T& /*prefab*/, Node* /*parent*/) {
    return nullptr;
}

}  // namespace PrefabUtils

namespace SettingsScriptableUtils {

inline void SetChanged(const Node& /*tr*/) {}

}  // namespace SettingsScriptableUtils
}  // namespace VelmarTools
