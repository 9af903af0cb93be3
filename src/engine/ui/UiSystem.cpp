/*
 * Keeps the list of canvases and runs their shared steps. BeginFrame updates them before input is
 * processed, so that presses meet current sizes; PrepareDrawing updates them again and settles the
 * layouts before drawing.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Overlay.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace Engine {

UiSystem::UiSystem() {
    AddOverlay(*this, 0, [this](Batcher& batcher) { DrawOverlays(batcher); });
}

void UiSystem::BeginFrame() {
    for (const auto& canvas : canvases_) canvas->Update();
    if (!canvases_.empty()) EnsureEventSystem();
    if (auto* events = EventSystem::current()) events->ProcessInput();
}

void UiSystem::PrepareDrawing() {
    for (const auto& canvas : canvases_) canvas->Update();
    FlushLayouts();
}

void UiSystem::Add(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, Ref(canvas));
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() {
    const auto height = [](const Canvas* canvas) {
        // Pairs compare by their first member, so an Overlay canvas with order 0 stands above any
        // other with order 5.
        return std::pair(canvas->mode() == CanvasMode::Overlay, canvas->sortingOrder);
    };
    sorted_.clear();
    for (const auto& canvas : canvases_) {
        if (!canvas->standsAlone()) continue;
        // The upper bound puts a canvas behind its equals, so those of the same height keep the
        // order in which they were added.
        const auto place = std::ranges::upper_bound(sorted_, height(canvas.get()), {}, height);
        sorted_.insert(place, canvas.get());
    }
    return sorted_;
}

void UiSystem::EnsureEventSystem() {
    if (anyEventSystem_) return;
    // Inactive ones count too, so an event system that was switched off is not joined by a second
    // one.
    anyEventSystem_ = Scene::current().Find<EventSystem>(Inactive::Include);
    if (!anyEventSystem_) anyEventSystem_ = Node::Create("EventSystem").Add<EventSystem>();
}

void UiSystem::DrawOverlays(Batcher& batcher) {
    PrepareDrawing();  // A picture may be taken between frames.
    for (const Canvas* canvas : SortedCanvases()) {
        if (canvas->mode() == CanvasMode::Overlay) DrawCanvas(*canvas, batcher);
    }
}

}  // namespace Engine
