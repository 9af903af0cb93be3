#pragma once

#include "sewing/chains/ChainCamera.h"

namespace Sewing {

/// The thread head adds this camera's `Offset` to its drag, and so travels along with it.
class StarChainCamera : public ChainCamera {
public:
    static inline Ref<StarChainCamera> instance;

protected:
    void OnCreate() override {
        ChainCamera::OnCreate();
        instance = this;
    }
};

}  // namespace Sewing
