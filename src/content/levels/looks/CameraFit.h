#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Brova::Content {

/// Keeps the layout's 1080 x 1920 in view above the banner, centred there: the camera on its node
/// is as wide as the layout however tall the screen is, and wider where the banner leaves too
/// little height.
class LayoutFit : public Component {
protected:
    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    float fittedSize_ = 0;
};

/// Keeps the moving camera on its node from looking past the edges of the background.
class ViewLimit : public Component {
public:
    Vec2 halfSize{0};  ///< Of the background, which is centred on the origin.

protected:
    void OnLateFrame() override;
};

}  // namespace Brova::Content
