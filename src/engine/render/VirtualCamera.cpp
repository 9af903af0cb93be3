#include "engine/render/VirtualCamera.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<VirtualCamera>>> running;

}  // namespace

void VirtualCamera::OnEnable() {
    running->emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(*running, this);
}

void CameraBrain::OnLateFrame() {
    if (running->empty()) return;
    const VirtualCamera& live = *running->back();
    const Vec3 position =
        live.follow ? live.follow->position() + live.followOffset : live.node().position();
    const Quat rotation = live.node().rotation();
    // The viewpoint comes second: it may hang below the camera, and must not be carried along.
    for (Node* moved : {&node(), &live.node()}) {
        moved->setPosition(position);
        moved->setRotation(rotation);
    }
}

}  // namespace Engine
