/*
 * Names the undo policies that an UndoManager can report as its type.
 */
#pragma once

namespace Sewing {

enum class UndoType { UNDO_FSeach3Undo, UNDO_3UndoPerLevel };

}  // namespace Sewing
