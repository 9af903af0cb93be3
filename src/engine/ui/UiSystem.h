#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Batcher;
class Canvas;

/// The interface's share of a frame, and the run's enabled canvases.
class UiSystem : public Object {
public:
    UiSystem();

    /// Before the scripts' steps: follows the screen's size and hands out the pointer's doings.
    void BeginFrame();
    /// After the late steps: settles what they changed.
    void PrepareDrawing();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// Those that stand alone, from the bottom one to the top one. Holds until the next call.
    const std::vector<Canvas*>& SortedCanvases();

private:
    void EnsureEventSystem();
    void DrawOverlays(Batcher& batcher);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> sorted_;
    Ref<Object> anyEventSystem_;
};

}  // namespace Engine
