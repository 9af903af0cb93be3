#pragma once

#include "sewing/line/LinePainter.h"

namespace Line {

/// Free drawing: keeps one line ready to be drawn, and shows the last one until the next begins.
class LinePainterSpawner : public Component {
public:
    static inline Ref<LinePainterSpawner> instance;

    Ref<Node> drawFrame;  ///< The touch pad, shown while lines do not follow the pointer.
    Ref<Camera> camera;
    Ref<LinePainter> linePrefab;
    Ref<LinePainter> prevLine;
    Ref<LinePainter> activeLine;

    void UpdateDrawDirectly();
    void SetDrawDirectly(bool value);
    void AddLine();

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    void LineBeginDraw(LinePainter& line);
    void LineEndDraw(LinePainter&) { AddLine(); }
    void LineDisposed(LinePainter& line);
};

}  // namespace Line
