#pragma once

#include <string>

#include "engine/ui/UiComponent.h"

namespace Engine {

class Camera;
class Renderer;

enum class CanvasMode {
    /// Covers the screen, at least 1080 by 1920 units. Its world coordinates are screen pixels.
    Overlay,
    /// Stands in the world where its node is, and is sorted among the other renderers.
    World,
};

/// Draws the graphics below it: parents before children, siblings in order. A disabled canvas
/// hides them and lets the pointer through.
class Canvas : public UiComponent {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : mode_(mode) {}

    /// A canvas inside an overlay is drawn in its place in the tree, unless this is set.
    bool overrideSorting = false;
    /// Higher ones lie on top.
    int sortingOrder = 0;
    /// What a world canvas is pointed at through; the main camera when empty.
    Ref<Camera> worldCamera;

    /// Makes an overlay, at the top of the scene or under `parent`.
    static Canvas& Create(std::string name, int sortingOrder = 0, Node* parent = nullptr);
    /// Makes a world canvas whose units are as large as those of a sprite.
    static Canvas& CreateInWorld(Node& parent, std::string name, Vec2 size);

    /// The nearest canvas on the node or above it, enabled or not.
    static Canvas* Above(const Node& node);

    /// A canvas inside another has its root's mode.
    CanvasMode mode() const;

    bool isRoot() const;
    Canvas& root() const;

    /// Pixels per unit of an overlay.
    static float overlayScale();
    /// The size of its rectangle on the screen.
    Vec2 pixelSize() const;

    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;

    /// Whether it is drawn and hit by itself, rather than as a part of the canvas above it.
    bool standsAlone() const;

    /// Follows the screen and `sortingOrder`. Happens by itself in every frame.
    void Update();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Camera* pointingCamera() const;
    void FitToScreen();

    CanvasMode mode_;
    Ref<Renderer> worldRenderer_;
};

}  // namespace Engine
