#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class WorldText;
}

namespace Sewing {

/// A hole's place in the sewing order, for levels with numbered holes.
class HoleNumberLabel : public Component {
public:
    Ref<WorldText> _numberText;
    Color _inactiveColor;
    Color _activeColor;

    void SetNumber(int number);
    void Show(bool show) { node().SetActive(show); }
    void Hide() { Show(false); }
    /// Marks the hole as the one to sew next, or not.
    void SetActive(bool active);
};

}  // namespace Sewing
