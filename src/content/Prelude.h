#pragma once

#include "game/Prelude.h"

// Inside `Brova`, content sees the scripts, the toolkit and the engine unqualified.
namespace Brova::Content {}
