#pragma once

#include "content/Prelude.h"

namespace Engine {
class Node;
}

namespace Brova::Content {

/// The sound and music managers, with their clips.
void AddAudio(Node& node);

}  // namespace Brova::Content
