#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Prelude.h"
#include "engine/render/Sprite.h"

namespace Brova {
class LevelPreviewMaker;
}

namespace Brova::Content {

/// Named like the level. A level whose picture has not been made yet gets a stand-in.
std::shared_ptr<Sprite> LoadLevelPreview(const std::string& level);

/// The scene in which these levels' pictures are made. Throws for a level that cannot be loaded.
LevelPreviewMaker& BuildPreviewStudio(const std::vector<std::string>& levels);

}  // namespace Brova::Content
