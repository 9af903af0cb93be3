#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace Line::Utils {

/// Names the camera through which canvases in the world are pointed at.
class UICamera : public Component {
public:
    static inline Ref<UICamera> instance;

    Ref<Camera> camera;

protected:
    void OnCreate() override { instance = this; }
};

/// Gives that camera to the canvas on its node.
class UICameraSetter : public Component {
protected:
    void OnFirstFrame() override { node().Get<Canvas>().worldCamera = UICamera::instance->camera; }
};

}  // namespace Line::Utils
