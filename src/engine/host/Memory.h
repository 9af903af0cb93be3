#pragma once

namespace Engine::Memory {

/// Hands the allocator's free pages back to the system, from the middle of its heaps too. Worth it
/// after much has been freed at once, such as a level's worth of nodes and pictures: otherwise
/// the holes that are left stay resident and grow a little with each level. It takes about half a
/// millisecond, so once per such change.
void ReturnFreePages();

}  // namespace Engine::Memory
