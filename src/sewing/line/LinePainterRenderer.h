#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Line {

class LinePainterSpine;

/// Shows the `LinePainterSpine` of its node through the node's `LineRenderer`.
class LinePainterRenderer : public Component {
public:
    Ref<LinePainterSpine> lineSpine;
    Ref<LineRenderer> lineRenderer;

    virtual void UpdateLine(std::span<const Vec3> points);
    virtual void UpdateLine();
    virtual void Dispose() {}

protected:
    void OnCreate() override;
    void OnFrame() override { UpdateLine(); }
};

}  // namespace Line
