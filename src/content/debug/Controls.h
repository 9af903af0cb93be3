#pragma once

// The debug panel's plain controls. They size themselves inside a `Stack`, a `Line` or a `Page`.

#include "content/Prelude.h"
#include "debug/Prelude.h"
#include "engine/ui/Ui.h"

namespace VelmarTools::UI {
class TabView;
}

namespace Brova::Content::Debug {

inline constexpr float lineHeight = 80;
inline constexpr float gap = 12;

inline constexpr Color backdrop = Color::FromHex(0x231A33);
inline constexpr Color well = Color::FromHex(0x382C4F);
inline constexpr Color ink = Color::FromHex(0x2B2140);    ///< Text on a control.
inline constexpr Color chalk = Color::FromHex(0xEEE8F7);  ///< Text on the backdrop.
inline constexpr Color dimChalk = Color::FromHex(0xB3A6CC);
inline constexpr Color accent = Color::FromHex(0xFFD45E);

/// A column whose children are as wide as it is, and as tall as they need.
Node& Stack(Node& parent, std::string name, float spacing = gap);
/// A row of controls that share its width.
Node& Line(Node& parent, std::string name = "Line");
/// A stack that scrolls, in all the room that its parent has or has left.
Node& Page(Node& parent, std::string name = "Page");
/// Takes all the height that a stack has left.
Node& Remainder(Node& parent, std::string name);
/// Gives a piece of a line a width of its own.
void FixWidth(Node& piece, float width);
void FixHeight(Node& piece, float height);

/// Wraps over as many lines as it needs.
Label& Text(Node& parent, std::string text = "", float size = 34, Color color = chalk);
/// One line, which shrinks to fit.
Label& Name(Node& parent, std::string text = "");
Label& Heading(Node& parent, std::string text);

/// Named after its text, which is its first child.
Button& PushButton(Node& parent, std::string text);
/// The button of a `TabView`: it lights up while its page is shown.
Button& TabButton(Node& parent);
/// Spreads a tab view's buttons over lines.
VelmarTools::UI::TabView& TabStrip(Node& parent, int lines);
/// A box at the right end of a line, all of which can be pressed.
Toggle& CheckBox(Node& line);
/// A line with a name and such a box.
Toggle& Switch(Node& parent, std::string text);
TextField& Field(Node& parent, std::string name, std::string hint = "");
/// A line with a name and a drop-down.
Dropdown& Choice(Node& parent, std::string text);
/// A plate that fills its parent, behind the siblings that come after it.
Image& Plate(Node& parent, Color color);

}  // namespace Brova::Content::Debug
