#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
}  // namespace Engine

// Nothing happens to a target that is empty or destroyed.
namespace VelmarTools::Utils {

void SetTextSafe(const Ref<Label>& label, std::string text);
void SetSpriteSafe(const Ref<Image>& pic, std::shared_ptr<Sprite> sprite);

inline void SetActiveSafe(const Ref<Node>& node, bool val) {
    if (node) node->SetActive(val);
}

inline void SetActiveSafe(const Ref<Component>& component, bool val) {
    if (component) component->node().SetActive(val);
}

template <class T>
void Safe(const Ref<T>& component, const std::type_identity_t<std::function<void(T&)>>& action) {
    if (component && action) action(*component);
}

/// Shows "curr/max" and fills the bar by that share. With a maximum of 0, any progress fills it.
void ShowProgressbar(int curr, int max, const Ref<Label>& label, const Ref<Image>& progressFill);

}  // namespace VelmarTools::Utils
