#pragma once

#include "engine/ui/RectTransform.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Covers its parent, once.
class FillParentRect : public Component {
public:
    /// Also centres the pivot and resets rotation and scale.
    static void Fill(RectTransform& rect);

protected:
    void OnCreate() override;
};

/// Covers its parent anew in every frame.
class FillParentRectAlways : public Component {
public:
    Ref<RectTransform> rect;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace VelmarTools::UI
