/*
 * Turns nodes with a camera, eases a rig between viewpoints, switches virtual cameras and suspends
 * fog while one camera renders. In CameraSelector, choosing a viewpoint only stores a target, and
 * OnFrame moves the rig towards it. CameraSwitch gathers its cameras on creation and takes the
 * brain from the first one on the first frame, so DisablePursuit can stop the brain only after
 * that.
 */
#include "toolkit/cameras/CameraComponents.h"

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "toolkit/components/ObjectSelector.h"

namespace DiZador {

void BillboardCameraAligned::OnFrame() {
    if (const auto camera = Camera()) node().setRotation(camera->node().rotation());
}

// Nothing here clears the flag, so a later SetActiveCamera still eases at the faster rates.
void CameraSelector::StartCinematic() {
    cinematic = true;
    targetTransform = cinematicTransform;
}

void CameraSelector::SetActiveCamera(int index) {
    ActivateOnly(cameras, index);
    ActivateOnly(transforms, index);
    // An index out of range keeps the former target, and the rig goes on easing towards it.
    if (index >= 0 && index < std::ssize(transforms)) targetTransform = transforms[index];
}

void CameraSelector::OnFrame() {
    if (!targetTransform || !cameraParent) return;
    const float seconds = Time::deltaTime();
    Node& rig = *cameraParent;
    // The step is a share of the remaining way: a frame of 0.02 s covers 0.02 * 5 = 0.1 of it, or
    // 0.3 when cinematic.
    rig.setPosition(
        Lerp(rig.position(), targetTransform->position(), seconds * (cinematic ? 15.f : 5.f)));

    const Quat from = rig.rotation();
    const Quat to = targetTransform->rotation();
    // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
    // product makes the blend take the shorter way round. Blending shortens the result, hence the
    // normalize.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    rig.setRotation(glm::normalize(Lerp(from, nearer, seconds * (cinematic ? 10.f : 2.f))));
}

void CameraSwitch::OnCreate() {
    BehaviourHasInstance::OnCreate();
    // Inactive cameras are included, or those switched off at the start could never be activated
    // by name or index.
    const auto found = node().FindAllInChildren<VirtualCamera>(Inactive::Include);
    cameras.assign(found.begin(), found.end());
}

void CameraSwitch::OnFirstFrame() {
    if (!cameras.empty() && cameras[0]) brain = cameras[0]->node().FindInParents<CameraBrain>();
}

void CameraSwitch::ActivateCamera(std::string_view name) {
    for (const auto& camera : cameras) {
        if (camera) camera->node().SetActive(camera->node().name == name);
    }
}

void CameraSwitch::ActivateCamera(int index) {
    for (int i = 0; i < std::ssize(cameras); ++i) {
        if (cameras[i]) cameras[i]->node().SetActive(i == index);
    }
}

void CameraSwitch::DisablePursuit() {
    for (const auto& camera : cameras) {
        if (camera) camera->follow = nullptr;
    }
    if (brain) brain->setEnabled(false);
}

void FogDisabler::OnEnable() {
    auto* camera = node().Find<Camera>();
    if (!camera) return;
    // The state is saved anew before each render and put back after it, so other cameras keep
    // their fog.
    camera->beforeRender.Subscribe(
        *this, [this] { previousFogState = std::exchange(RenderSettings::current().fog, false); });
    camera->afterRender.Subscribe(*this,
                                  [this] { RenderSettings::current().fog = previousFogState; });
}

void FogDisabler::OnDisable() {
    auto* camera = node().Find<Camera>();
    if (!camera) return;
    camera->beforeRender.Unsubscribe(*this);
    camera->afterRender.Unsubscribe(*this);
}

}  // namespace DiZador
