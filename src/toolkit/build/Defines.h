#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools {

struct DefinesSettings : SettingsScriptable<DefinesSettings> {
    std::vector<std::string> defines;

    static bool Exists(std::string_view define);
};

/// Switches `parent` on when the define exists, and off when it does not.
class EnabledWhenDefine : public Component {
public:
    std::string define;
    Ref<Node> parent;

protected:
    void OnCreate() override;
};

/// Marks a node that is only of use while a scene is being authored.
class DestroyOnAwake : public Component {
protected:
    void OnCreate() override { Destroy(node()); }
};

}  // namespace VelmarTools
