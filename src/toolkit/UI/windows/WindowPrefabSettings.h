#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Names the template of a window type inside a settings asset. Content hands the template in.
template <class T>
struct WindowPrefabSettings {
    virtual ~WindowPrefabSettings() = default;

    Ref<T> prefab;

    // A label and a default place, for authoring tools.
    virtual std::string title() const = 0;
    virtual std::string defaultPath() const = 0;
};

}  // namespace VelmarTools::UI
