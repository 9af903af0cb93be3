#pragma once

#include <string_view>

#include "content/Prelude.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Brova::Closet {
class ToysClosetFloor;
class ToysClosetToy;
}  // namespace Brova::Closet

namespace Brova::Content {

/// World units. The closet's front is the plane z = 0, and a floor's origin is at its foot.
namespace cupboard {
inline constexpr int layer = 9;
inline constexpr float floorHeight = 8.9f;
inline constexpr float shelfTop = 1.69f;
inline constexpr float innerWidth = 13.9f;
inline constexpr float depth = 5.5f;

/// With no depth buffer, this is the order that is right from every height of the camera: a shelf
/// hides what lies below it, a ceiling what stands above it, and the front hides both.
enum Order {
    room,
    walls,
    shelves,
    glows,
    toys,  ///< A miniature takes one number for each of its meshes.
    badges = 100,
    ceilings,
    fronts,
    trims,
    labels,
    effects,
};
}  // namespace cupboard

/// A child that shows the picture "ui/<path>" upright, with its pivot at `position`.
MeshRenderer& AddCutout(Node& parent, std::string_view path, Vec3 position, int order,
                        float scale = 1);

Closet::ToysClosetToy& BuildClosetToy();
/// `eye` is the camera's node.
Closet::ToysClosetFloor& BuildClosetFloor(Node& eye);
/// Starts switched off.
Node& AddComingSoonFloor(Node& closet);
/// The wall and the ground, and the closet's feet and crown.
void AddRoom(Node& closet);

}  // namespace Brova::Content
