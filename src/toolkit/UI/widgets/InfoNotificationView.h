#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::UI {

/// The template of a short notice that fades away.
class InfoNotificationView : public Component {
public:
    Ref<Label> label;
    float duration = 1;
    std::vector<Ref<Graphic>> fadeOutItems;
};

struct InfoNotificationSettings : SettingsScriptable<InfoNotificationSettings> {
    Ref<InfoNotificationView> prefab;
};

}  // namespace VelmarTools::UI
