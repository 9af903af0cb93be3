#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace VelmarTools::ECSGame {

/// Of a horizontal scroll area's two arrows, enables the one that points to the far half.
class ScrollArrowsView : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Button> arrowLeft;
    Ref<Button> arrowRight;

    /// Switches the scroll area and both arrows, not this component.
    void SetEnabled(bool enabled);

protected:
    void OnFrame() override;
};

}  // namespace VelmarTools::ECSGame
