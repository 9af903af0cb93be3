#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// The base of every game root: it survives scene loads and applies the frame rate.
class VMTGameRoot : public Component {
public:
    /// The root that was created last.
    static inline Ref<VMTGameRoot> instance;

    /// Call before the first scene loads: if that scene brings no root, a bare one is created.
    static void EnsureAfterFirstScene();

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools
