#pragma once

#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A column of developer controls that code describes anew in every frame, with the `Gui`
/// functions. It keeps ordinary interface nodes below its own, which must lie under a canvas.
class GuiPanel : public Component {
public:
    Event<> onGui;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// Only for use inside `GuiPanel::onGui`. A control is known by its place in the order of calls.
/// A negative width leaves the width to the layout.
namespace Gui {

void Text(const std::string& text);
/// True in the frame after a click.
bool Pressed(const std::string& caption, float width = -1);
/// The selection after the player's click; -1 for none.
int Choice(int selected, std::span<const std::string> captions, float width = -1);
/// The text after the player's typing.
std::string Edit(const std::string& text, float width = -1);
/// Lays out side by side what `contents` describes.
void Row(const Action& contents, float width = -1);

}  // namespace Gui
}  // namespace Engine
