#pragma once

#include "engine/ui/Layout.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// An item that takes no room in its layout group while it is hidden.
class DisablableLayoutElement : public Component {
public:
    Ref<Node> shownParent;
    Ref<LayoutElement> layoutElement;

    void SetShown(bool shown) { SetShown(shown, node(), shownParent, layoutElement); }
    /// An empty `element` is filled in from `layoutObject`.
    static void SetShown(bool shown, Node& layoutObject, const Ref<Node>& shownObject,
                         Ref<LayoutElement>& element);
};

}  // namespace VelmarTools::UI
