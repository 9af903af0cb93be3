#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Node;

/// Names a template without holding it, as in "levels/bear".
struct TemplateReference {
    std::string id;

    bool operator==(const TemplateReference&) const = default;
};

/// Templates that are built when first asked for and then kept for the run.
namespace Templates {

/// Builds the template with that id outside the scene. Returns null for an id that it does not
/// know, and throws for a damaged one.
using Loader = std::function<Ref<Node>(const std::string& id)>;

/// Loaders are asked in the order added.
void AddLoader(Loader loader);

/// Null when no loader knows the id; a loader's failure is logged and gives null too.
Ref<Node> Load(const std::string& id);

/// As `Load`, in the next frame, on the main thread.
Task<Ref<Node>> LoadAsync(TemplateReference reference);

}  // namespace Templates
}  // namespace Engine
