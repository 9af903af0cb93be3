#pragma once

namespace Sewing {

/// Enters the balance config and the sewing's settings in the type registry.
void RegisterSewingTypes();

}  // namespace Sewing
