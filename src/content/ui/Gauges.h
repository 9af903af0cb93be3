#pragma once

#include "content/ui/Palette.h"
#include "content/ui/Placement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/UI/widgets/ToggleView.h"

// Pieces that show a value.

namespace Brova::Content {

/// Returns the fill, which starts empty; its parent is the track. Green or gold.
Image& ProgressBar(Parent parent, Spot spot, float width = 640, Tone tone = palette::green);

/// An ivory field with one of the coloured icons over its left end. The label's parent is the
/// field.
Label& Counter(Parent parent, Spot spot, std::string_view icon = "coin");

/// Gives a toggle view its switch, which is also its button, at the spot in its node.
void Switch(ToggleView& view, Spot spot);

/// A recessed row with an icon and a caption, and room for a control at its right end.
Node& SettingRow(Parent parent, std::string caption, std::string_view icon, Spot spot = {});

/// A `SettingRow` with the switch of the toggle view `T`.
template <class T>
T& SwitchRow(Parent parent, std::string caption, std::string_view icon, Spot spot = {}) {
    T& view = SettingRow(parent, std::move(caption), icon, spot).Add<T>();
    Switch(view, Right(124));
    return view;
}

}  // namespace Brova::Content
