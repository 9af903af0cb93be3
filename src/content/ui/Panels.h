#pragma once

#include "content/ui/Palette.h"
#include "content/ui/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/UI/windows/Window.h"

// What windows are made of.

namespace Brova::Content {

/// A hidden window that covers its container.
template <std::derived_from<Window> T>
T& AddWindow(Parent container, std::string name) {
    Node& node = Sheet(container, std::move(name));
    node.SetActive(false);
    return node.Add<T>();
}

/// These two cover a full-screen parent, and keep the pointer from what lies under it.
Image& Dimmer(Parent screen);
Image& Backdrop(Parent screen, std::string_view background);

/// Felt around an ivory face, which is inset by 46 at the sides, 42 at the top and 78 at the
/// bottom.
Node& Panel(Parent parent, Spot spot, float height, float width = 900);

/// A box in the middle of `area` that shrinks when the area is too small for it.
Node& FittedBox(Parent area, Vec2 size);

struct DialogParts {
    Node& panel;  ///< The ribbon covers its top 150 units.
    Label& title;
};

/// A window with a `Backdrop` needs none.
enum class Dimming { Screen, None };

/// A panel with a ribbon, which pops up in the middle of the screen.
DialogParts Dialog(Parent screen, std::string title, float height, Tone tone = palette::pink,
                   Dimming dimming = Dimming::Screen);
/// The cross at the corner of a dialog's panel.
Button& DialogCross(const DialogParts& dialog);

}  // namespace Brova::Content
