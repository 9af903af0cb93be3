#pragma once

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Batcher;

/// What a node hands down to its own graphics and all below it when they are drawn.
struct UiLook {
    Color tint{1, 1, 1, 1};
    float scale = 1;  // About the middle of the node's rectangle; for the eye only.
    bool clipsChildren = false;
};

/// What something asks of a layout along one axis. A negative value is no wish.
struct LayoutWish {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // Its share of the room that is left over.
};

/// A component that works on its node's rectangle. An override of a life cycle step must call
/// this class's.
class UiComponent : public Component {
public:
    RectTransform& rectTransform() const;

    /// The canvas and the layout pass call these on enabled components.
    virtual void ChangeLook(UiLook&) const {}
    virtual void Draw(Batcher&, const Color& /*tint*/) {}
    virtual LayoutWish Measure(Axis) const { return {}; }

protected:
    void OnCreate() override;
};

/// The node's first enabled `T`, or null.
template <class T>
T* FindEnabled(const Node& node) {
    for (Component* component : node.components()) {
        if (!component->enabled()) continue;
        if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

/// Makes a child with a centred rectangle and a `T` on it.
template <class T>
T& CreateUi(Node& parent, std::string name, Vec2 size = {100, 100}, Vec2 position = {0, 0}) {
    return CreateRect(parent, std::move(name), size, position).node().Add<T>();
}

}  // namespace Engine
