#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace Sewing {

class SewingLinePainter;

/// What a thread skin changes in a level.
struct LineSkin {
    Material lineMaterial;              ///< For the level's own stitch template,
    Ref<SewingLinePainter> linePrefab;  ///< unless the skin brings one of its own.
    bool overrideHeadColor = false;
    Color headColor;
    bool usePostProcessing = false;
};

}  // namespace Sewing
