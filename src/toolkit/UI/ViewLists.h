#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

// Keep a caller's views in step with its data. Views are components on nodes of their own.
namespace VelmarTools::Utils {

/// Leaves the first `count` views active and the rest inactive, copying `prefab` under `parent`
/// (null: the template's own parent) when there are too few. A template that sits under the parent
/// is itself a view. `findExistingItems` fills an empty list from what is under the parent.
template <class TView>
void UpdatePrefabsList(std::vector<Ref<TView>>& views, int count, TView& prefab,
                       Node* parent = nullptr, const Action& updateViews = {},
                       bool findExistingItems = false) {
    if (!parent) parent = prefab.node().parent();
    if (parent && findExistingItems && views.empty()) {
        const auto found = parent->FindAllInChildren<TView>(Inactive::Include);
        views.assign(found.begin(), found.end());
    }
    const bool prefabIsView = parent && prefab.node().parent() == parent;
    if (prefabIsView && std::ranges::count(views, Ref(prefab)) == 0) views.emplace_back(prefab);
    while (std::ssize(views) < count) views.emplace_back(Instantiate(prefab, parent));

    for (int i = 0; i < count; ++i) views[i]->node().SetActive(true);
    if (updateViews) updateViews();
    for (int i = std::max(count, 0); i < std::ssize(views); ++i) views[i]->node().SetActive(false);
}

/// One view for each model; calls `updateView(model, view)` for every pair.
template <class TView, std::ranges::random_access_range Data, class Update>
void UpdatePrefabsList(std::vector<Ref<TView>>& views, const Data& data, TView& prefab,
                       Node* parent, Update updateView, bool findExistingItems = false) {
    const auto updateAll = [&] {
        for (size_t i = 0; i < std::size(data); ++i) updateView(data[i], *views.at(i));
    };
    UpdatePrefabsList(views, int(std::size(data)), prefab, parent, std::cref(updateAll),
                      findExistingItems);
}

template <class TView, std::ranges::random_access_range Data, class Update>
void UpdatePrefabsList(std::vector<Ref<TView>>& views, const Data& data, TView& prefab,
                       Update updateView) {
    UpdatePrefabsList(views, data, prefab, nullptr, std::move(updateView));
}

/// Gives `views`, a map of `Ref`s, exactly the keys of `data`, and calls `updateView(model, view)`
/// once for each. `destroyView` may be null; it is handed the `Ref`, whose view may be gone.
template <class Views, class Data, class Create, class Update>
void UpdatePrefabsDictionary(
    Views& views, const Data& data, Create createView,
    const std::function<void(const typename Views::mapped_type&)>& destroyView, Update updateView) {
    for (auto entry = views.begin(); entry != views.end();) {
        const auto model = data.find(entry->first);
        if (model != data.end() && entry->second) {
            updateView(model->second, *entry->second);
            ++entry;
        } else {
            if (destroyView) destroyView(entry->second);
            entry = views.erase(entry);
        }
    }
    for (const auto& [key, model] : data) {
        if (views.contains(key)) continue;
        const typename Views::mapped_type view = createView(model);
        views.emplace(key, view);
        updateView(model, *view);
    }
}

/// Views are copies of `getPrefab(model)` under `parent`, and are destroyed with their nodes.
template <class Views, class Data, class GetPrefab, class Update>
void UpdatePrefabsDictionary(Views& views, const Data& data, GetPrefab getPrefab, Node& parent,
                             Update updateView) {
    using View = typename Views::mapped_type;
    UpdatePrefabsDictionary(
        views, data,
        [&](const auto& model) { return View(Instantiate(*View(getPrefab(model)), &parent)); },
        [](const View& view) {
            if (view) Destroy(view->node());
        },
        std::move(updateView));
}

}  // namespace VelmarTools::Utils
