#pragma once

#include "content/Prelude.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Where pieces go. Lengths are layout units: the screen is 1080 wide and at least 1920 high.

namespace Brova::Content {

/// The drawing order of the game's canvases.
namespace layers {
inline constexpr int level = 0;
inline constexpr int windows = 10;
inline constexpr int topBar = 20;   ///< The corner button and the coin counter.
inline constexpr int overBar = 30;  ///< Windows that cover the top bar too.
inline constexpr int coins = 40;    ///< The burst.
inline constexpr int loading = 100;
inline constexpr int publisher = 110;  ///< Ads, the banner and the privacy screen.
}  // namespace layers

inline constexpr float bannerHeight = 100;
/// From the top of the safe area to the middle of the top bar.
inline constexpr float topBarLine = 112;

/// A node, which may be given as any of its components.
struct Parent {
    Parent(Node& node) : node(node) {}
    Parent(const Component& component) : node(component.node()) {}

    Node& node;
};

/// Where the middle of a piece lies, measured from a point of its parent's rectangle.
struct Spot {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
};

// Distances from an edge are measured inwards; `x` is from the middle, to the right.
// clang-format off
inline Spot Center(float x = 0, float y = 0)  { return {{0.5f, 0.5f}, {x, y}}; }
inline Spot Top(float down, float x = 0)      { return {{0.5f, 1}, {x, -down}}; }
inline Spot Bottom(float up, float x = 0)     { return {{0.5f, 0}, {x, up}}; }
inline Spot Left(float in, float y = 0)       { return {{0, 0.5f}, {in, y}}; }
inline Spot Right(float in, float y = 0)      { return {{1, 0.5f}, {-in, y}}; }
inline Spot TopLeft(float in, float down)     { return {{0, 1}, {in, -down}}; }
inline Spot TopRight(float in, float down)    { return {{1, 1}, {-in, -down}}; }
inline Spot BottomLeft(float in, float up)    { return {{0, 0}, {in, up}}; }
inline Spot BottomRight(float in, float up)   { return {{1, 0}, {-in, up}}; }
// clang-format on

/// An empty rectangle.
Node& Box(Parent parent, std::string name, Spot spot = {}, Vec2 size = {0, 0});
/// An empty rectangle that covers its parent.
Node& Sheet(Parent parent, std::string name);

/// These two centre their active children around the spot, each at its own size.
Node& Row(Parent parent, Spot spot, float spacing = 16);
Node& Column(Parent parent, Spot spot, float spacing = 16);

/// The part of a full-screen parent that the notch and the device's bottom bar leave free.
Node& SafeArea(Parent screen);
/// As `SafeArea`, and it also makes way for the banner while there is one.
Node& FreeArea(Parent screen);
/// Whether the banner is up, `bannerHeight` high on the bottom of the safe area. It may come and
/// go at any frame.
bool IsBannerUp();

/// Lifts a part of a canvas out of the tree's drawing order, into one of the `layers`.
void DrawOnLayer(Parent part, int layer);

}  // namespace Brova::Content
