#pragma once

namespace Engine {
class Node;
}

namespace Brova::Content {

/// A coin on a thread and a button that swings it.
void BuildShowcase(Engine::Node& scene);

}  // namespace Brova::Content
