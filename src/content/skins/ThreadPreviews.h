#pragma once

#include "content/levels/Stitches.h"
#include "rewards/shop/LineIconRenderer.h"

namespace Brova::Content {

/// The place, far from any level, where the shop's previews are drawn.
void AddPreviewMaker(Node& holder);

/// The template of a rig: a loop of the thread, on a needle.
LineIconRenderer& BuildThreadPreview(const ThreadLook& look, const Material& material);

}  // namespace Brova::Content
