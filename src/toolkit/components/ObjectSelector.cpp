/*
 * Settles on one index at creation, then activates only that node.
 */
#include "toolkit/components/ObjectSelector.h"

#include "toolkit/numbers/RandomValues.h"

namespace DiZador {

void ActivateOnly(const std::vector<Ref<Node>>& nodes, int index) {
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (nodes[i]) nodes[i]->SetActive(i == index);
    }
}

void ObjectSelector::OnCreate() {
    if (index < 0) index = Utils::RandomInd(objects);
    // Modulo by zero is undefined, hence the check. With three objects, 7 becomes 1.
    if (!objects.empty()) index %= int(objects.size());
    ActivateOnly(objects, index);
}

}  // namespace DiZador
