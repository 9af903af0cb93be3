#pragma once

#include <optional>
#include <vector>

#include "debug/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Label;
}
namespace VelmarTools::UI {
class SafeRect;
}

namespace VelmarTools::DebugTools {

class DebugPanelItemView;

/// Stands above each item of a tab that holds several.
class DebugPanelItemHeader : public Component {
public:
    Ref<Label> header;
};

/// One page of the panel. It makes its items when it is first shown.
class DebugPanelTabView : public Component {
public:
    using Items = std::vector<Ref<DebugPanelItemView>>;

    Ref<DebugPanelItemHeader> headerPrefab;
    Ref<Node> multipleItemsParentObject;
    Ref<Node> multipleItemsParentTransform;
    Ref<Node> singleItemParent;
    Items itemTemplates;
    std::optional<Items> items;

    void SetItems(Items templates);

protected:
    void OnEnable() override;

private:
    void CreateWholeTab();
    void CreateList();
};

/// Turns the panel on its side, for good, once it is shown on a horizontal screen.
class LanscapeDebugPanelView : public Component {
public:
    Ref<SafeRect> safeRect;
    bool rotated = false;

    /// Disables the `ClipMask`s below the node, but for those without which a list cannot scroll.
    static void Init(Node& transform);

protected:
    void OnEnable() override;
};

}  // namespace VelmarTools::DebugTools
