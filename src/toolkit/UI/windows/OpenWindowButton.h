#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Makes the button on its node show a window.
class OpenWindowButton : public Component {
public:
    std::string windowName;

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools::UI
