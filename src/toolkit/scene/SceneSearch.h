#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "toolkit/Prelude.h"

// These walk whole trees: they are for set-up and debug screens, not for every frame. An action may
// destroy what has not been visited yet.
namespace VelmarTools {
namespace Utils {

/// Leaves out nodes that were never given a name of their own ("New Game Object").
std::vector<Node*> GetAllEnabledRootTransformsOnScene();

/// Those of the scene, then those of the templates.
template <class T>
std::vector<T*> FindSceneObjectsWithInactive() {
    std::vector<T*> found = Scene::current().FindAll<T>(Inactive::Include);
    for (const Node* root : Scene::current().templates()) {
        const std::vector<T*> more = root->FindAllInChildren<T>(Inactive::Include);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
std::vector<T*> GetInterfacesInChildren(const Node& node, bool includeInactive = false) {
    return node.FindAllInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

namespace Detail {

template <class T, class Visit>
void VisitSurvivors(const std::vector<T*>& objects, Visit& visit) {
    for (const Ref<T>& object : std::vector<Ref<T>>(objects.begin(), objects.end())) {
        if (object) std::invoke(visit, *object);
    }
}

}  // namespace Detail

template <class T, class Visit>
void IterateSceneObjectsWithInactive(Visit action) {
    Detail::VisitSurvivors(FindSceneObjectsWithInactive<T>(), action);
}

/// Active nodes only.
template <class T, class Visit>
void IterateInterfacesInScene(Visit action) {
    Detail::VisitSurvivors(Scene::current().FindAll<T>(), action);
}

}  // namespace Utils

namespace AssetsIterator {

/// Visits every node of the scene, depth first. False before a scene has been loaded.
bool IterateOpenedScene(const std::function<void(Node&)>& action);

}  // namespace AssetsIterator
}  // namespace VelmarTools
