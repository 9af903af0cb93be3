/*
 * Lists the active root nodes and walks the current scene's trees, passing each root through
 * VisitSurvivors so that roots destroyed by an earlier action are skipped.
 */
#include "toolkit/scene/SceneSearch.h"

#include "engine/scene/SceneLoader.h"
#include "toolkit/collections/NewLists.h"
#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools {

std::vector<Node*> Utils::GetAllEnabledRootTransformsOnScene() {
    return Filter(Scene::current().roots(), [](const Node* root) {
        return root->active() && root->name != "New Game Object";
    });
}

bool AssetsIterator::IterateOpenedScene(const std::function<void(Node&)>& action) {
    // A negative index means no scene is loaded, so this returns before Scene::current() is used.
    // A loaded scene without roots still yields true.
    if (SceneLoader::activeIndex() < 0) return false;
    const auto visitTree = [&](Node& root) { Utils::IterateChildren(root, action); };
    Utils::Detail::VisitSurvivors(Scene::current().roots(), visitTree);
    return true;
}

}  // namespace VelmarTools
