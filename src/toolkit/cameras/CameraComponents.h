#pragma once

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace DiZador {

/// Turns its node as a camera is turned; a subclass says which.
class BillboardCameraAligned : public Component {
protected:
    virtual Ref<Engine::Camera> Camera() const { return nullptr; }
    void OnFrame() override;
};

/// Switches between cameras, and eases a rig towards the chosen one's viewpoint.
class CameraSelector : public Component {
public:
    std::vector<Ref<Node>> cameras;
    std::vector<Ref<Node>> transforms;  ///< The viewpoints, by the same index.
    Ref<Node> cameraParent;             ///< The rig.
    Ref<Node> cinematicTransform;

    int Count() const { return int(cameras.size()); }
    /// The camera to start with.
    virtual int activeIndex() const { return 0; }
    /// Eases faster from now on.
    virtual void StartCinematic();
    virtual void SetActiveCamera(int index);

protected:
    void OnFirstFrame() override { SetActiveCamera(activeIndex()); }
    void OnFrame() override;

    Ref<Node> targetTransform;
    bool cinematic = false;
};

/// Switches between the virtual cameras below it.
class CameraSwitch : public BehaviourHasInstance<CameraSwitch> {
public:
    std::vector<Ref<VirtualCamera>> cameras;

    /// Every other camera becomes inactive, also when none matches.
    void ActivateCamera(std::string_view name);
    void ActivateCamera(int index);
    /// Leaves the real camera where it is, for good.
    void DisablePursuit();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<CameraBrain> brain;
};

/// Switches the fog off for the camera on its node.
class FogDisabler : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool previousFogState = false;
};

}  // namespace DiZador
