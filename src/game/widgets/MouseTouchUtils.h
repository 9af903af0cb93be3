#pragma once

namespace Brova::MouseTouchUtils {

/// Whether the interface would take a press where the pointer is.
bool PointIsOverUI();

}  // namespace Brova::MouseTouchUtils
