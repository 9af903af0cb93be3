/*
 * Builds templates through the registered loaders and keeps each result by its id, so later
 * requests get the same node.
 */
#include "engine/assets/Templates.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace Engine::Templates {
namespace {

struct TemplateStore {
    std::vector<Loader> loaders;
    std::map<std::string, Ref<Node>> loaded;
};

Ref<Node> Build(const std::string& id) {
    // A copy, because a loader may add another.
    const auto loaders = Service<TemplateStore>().loaders;
    for (const auto& loader : loaders) {
        // The first node ends the search. So does an exception, and the loaders after it are not
        // asked.
        if (auto node = loader(id)) return node;
    }
    return {};
}

}  // namespace

void AddLoader(Loader loader) {
    Service<TemplateStore>().loaders.push_back(std::move(loader));
}

Ref<Node> Load(const std::string& id) {
    // The reference stays valid if a loader loads further templates meanwhile, because a map does
    // not move its entries.
    auto& node = Service<TemplateStore>().loaded[id];
    try {
        // A failed build leaves the entry null, so the next request tries again.
        if (!node) node = Build(id);
    } catch (const std::exception& error) {
        Log::Error("Cannot load the template \"{}\": {}", id, error.what());
    }
    return node;
}

Task<Ref<Node>> LoadAsync(TemplateReference reference) {
    co_await NextFrame();
    co_return Load(reference.id);
}

}  // namespace Engine::Templates
