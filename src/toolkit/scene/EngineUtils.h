#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Screen.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Animator;
class Body;
class Body3D;
class Camera;
class Collider;
class Collider3D;
struct AnimationClip;
}  // namespace Engine

// Conveniences over the engine's screen, physics, animators and files.
namespace VelmarTools::Utils {

bool IsVertical(ScreenOrientation orientation);
bool IsHorizontal(ScreenOrientation orientation);
/// By the screen's size; a square screen is horizontal.
bool IsVertical();
bool IsHorizontal();
/// The edges are inside, and depth is not tested. Null means the main camera, which must exist.
bool IsInsideScreen(Vec3 pos, const Camera* cam = nullptr);

void Stop(Body& body);
void Stop(Body3D& body);
/// Whether the point is inside, or nearer than `eps`.
bool Contains(const Collider& collider, Vec2 pt, float eps = 0.001f);
bool Contains(const Collider3D& collider, Vec3 pt, float eps = 0.001f);

/// Shows that state's pose in this very frame, unless the animator's node is inactive.
void UpdateShownAnimation(std::string_view animation, float progress, Animator& animator);
/// Throws `std::invalid_argument` when two clips share a name.
std::map<std::string, std::shared_ptr<AnimationClip>> GetClipsDict(const Animator& animator);

/// Looks into sub-folders too. `extension` has no dot.
std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& folder,
                                            const std::string& extension);

}  // namespace VelmarTools::Utils
