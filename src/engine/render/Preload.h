#pragma once

#include "engine/tasks/Task.h"

namespace Engine {

class Node;

/// Uploads the textures of a tree's meshes, hidden ones too, one in each frame, so that showing the
/// tree later holds no frame up. It does nothing while the game runs without graphics.
Task<> PreloadMeshTextures(Node& tree);

}  // namespace Engine
