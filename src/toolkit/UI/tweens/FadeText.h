#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// The template of a text that drifts off and fades.
class FadeText : public Component {
public:
    Ref<Label> label;
    float duration = 1;    ///< Scaled seconds.
    Vec3 move{10, 30, 0};  ///< In the world; on an overlay that is pixels.

    /// Hides this template and plays a copy, which outlives the template and whoever waits for it.
    Task<> PlayInstance(std::string text, Vec3 position, Node* parent);

private:
    Task<> DriftFrom(Vec3 start);
};

}  // namespace VelmarTools::UI
