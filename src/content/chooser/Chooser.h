#pragma once

#include "content/Prelude.h"
#include "engine/scene/Node.h"

namespace Brova::Content {

/// The carousel of three levels, which lies under the chooser's window.
void BuildChooser(Node& holder);

}  // namespace Brova::Content
