#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Brova::Content {

/// Keeps the camera on its node as wide as the layout, however tall the screen is.
class WidthFit : public Component {
protected:
    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    float fittedSize_ = 0;
};

}  // namespace Brova::Content
