/*
 * Matches pooled markers to the tracked touches by touch id. Each frame it rebuilds the map of
 * touches and hands it to `UpdatePrefabsDictionary` with callbacks that take a marker from the
 * pool, dismiss one and move one.
 */
#include "toolkit/input/TouchesView.h"

#include "toolkit/UI/ViewLists.h"
#include "toolkit/input/TouchView.h"
#include "toolkit/input/TouchesManager.h"
#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools {

TouchView& TouchesView::CreateTouch() {
    return GetFromPool();
}

void TouchesView::ReturnToPool(TouchView& view) {
    pool_.emplace(view);
}

void TouchesView::OnCreate() {
    BehaviourHasInstance::OnCreate();
    InitPool();
}

void TouchesView::OnFrame() {
    // With `showTouches` off the map stays empty, so no touch asks for a marker.
    touchesFromInput_.clear();
    if (showTouches) {
        for (const auto& touch : TouchesManager::instance().touches) {
            touchesFromInput_[touch->id] = touch;
        }
    }
    Utils::UpdatePrefabsDictionary(
        touchViewsFromInputTouches_, touchesFromInput_,
        [this](const auto& /*touch*/) { return Ref(GetFromPool()); },
        [](const Ref<TouchView>& view) {
            if (view) view->Disappear();
        },
        [](const auto& touch, TouchView& view) { view.setScreenPos(touch->currScreenCoo()); });
}

TouchView& TouchesView::CreateaInstance() {
    return Utils::InstantiateInactive(*prefab, &node());
}

void TouchesView::InitPool() {
    for (int i = 0; i < StartCount; ++i) ReturnToPool(CreateaInstance());
}

TouchView& TouchesView::GetFromPool() {
    Ref<TouchView> view;
    // The pop also runs after a marker is found, so that marker leaves the queue; empty references
    // are dropped on the way.
    for (; !view && !pool_.empty(); pool_.pop()) view = pool_.front();
    if (!view) view = CreateaInstance();
    view->Appear();
    return *view;
}

}  // namespace VelmarTools
