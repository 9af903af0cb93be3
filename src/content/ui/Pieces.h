#pragma once

// The shared pieces that screens are built from. Build under a template or a scene's holder, so
// that nothing is created before its fields are set.

#include "content/ui/Buttons.h"
#include "content/ui/Gauges.h"
#include "content/ui/Lettering.h"
#include "content/ui/Motion.h"
#include "content/ui/Palette.h"
#include "content/ui/Panels.h"
#include "content/ui/Pictures.h"
#include "content/ui/Placement.h"
