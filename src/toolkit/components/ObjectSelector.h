#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace DiZador {

/// Activates the node at `index` and deactivates the others.
void ActivateOnly(const std::vector<Ref<Node>>& nodes, int index);

/// Shows one of its objects, chosen when it is created.
class ObjectSelector : public Component {
public:
    int index = -1;  ///< Negative takes a random one; past the end it wraps around.
    std::vector<Ref<Node>> objects;

protected:
    void OnCreate() override;
};

}  // namespace DiZador
