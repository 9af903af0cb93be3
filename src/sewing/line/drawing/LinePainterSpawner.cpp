/*
 * Chains free-drawn lines through their callbacks. The end of one line creates the next at once,
 * the finished one waits in `prevLine`, and the beginning of the next disposes of it.
 */
#include "sewing/line/drawing/LinePainterSpawner.h"

#include "engine/render/Camera.h"
#include "sewing/line/LineConfig.h"

namespace Line {

void LinePainterSpawner::OnFirstFrame() {
    UpdateDrawDirectly();
    AddLine();
}

void LinePainterSpawner::UpdateDrawDirectly() {
    if (drawFrame) drawFrame->SetActive(!LineConfig::instance->isDirectlyDraw);
}

void LinePainterSpawner::SetDrawDirectly(bool value) {
    LineConfig::instance->isDirectlyDraw = value;
    UpdateDrawDirectly();
}

void LinePainterSpawner::AddLine() {
    // The callback holds a reference and tests it, so a line that outlives the spawner calls
    // nothing.
    const auto tell = [self = Ref(*this)](void (LinePainterSpawner::*method)(LinePainter&)) {
        return [self, method](LinePainter& line) {
            if (self) ((*self).*method)(line);
        };
    };
    prevLine = activeLine;
    activeLine = Instantiate(*linePrefab, &node());
    activeLine->isDirectlyDraw = LineConfig::instance->isDirectlyDraw;
    activeLine->onBeginDraw = tell(&LinePainterSpawner::LineBeginDraw);
    activeLine->onEndDraw = tell(&LinePainterSpawner::LineEndDraw);
    activeLine->onDisposed = tell(&LinePainterSpawner::LineDisposed);
    activeLine->Init(camera);
}

void LinePainterSpawner::LineBeginDraw(LinePainter&) {
    if (const auto finished = std::exchange(prevLine, {})) finished->Dispose();
}

void LinePainterSpawner::LineDisposed(LinePainter& line) {
    // The line disposed of is usually the previous one, and then the newer active line must stay.
    if (activeLine == &line) activeLine = {};
}

}  // namespace Line
