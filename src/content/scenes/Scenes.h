#pragma once

#include "content/Prelude.h"

namespace Engine {
class Node;
}

// Each adds its scene's roots to `holder`. They are created in the order in which they were added.
namespace Brova::Content {

void BuildLoadingScene(Node& holder);
void BuildMainScene(Node& holder);

}  // namespace Brova::Content
