#include "rewards/shop/LineSkinIconMaker.h"

#include "rewards/shop/LineIconRenderer.h"

namespace Brova {

void LineSkinIconMaker::OnCreate() {
    instance = this;
    Hide();
}

LineIconRenderer& LineSkinIconMaker::InitLineIcon(const LineIconRenderer& rigTemplate) {
    LineIconRenderer& rig = Instantiate(rigTemplate, &node());
    rig.node().setLocalPosition({spawnPos + Vec2(0, offset * float(icons.size())), 0});
    icons.emplace_back(rig);
    // Under a hidden maker the rig is not created yet.
    rig.Prepare();
    return rig;
}

}  // namespace Brova
