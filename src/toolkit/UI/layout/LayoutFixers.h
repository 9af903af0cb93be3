#pragma once

#include "engine/ui/RectTransform.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Settles the rows and columns below it in the frame in which it is enabled.
class NestedLayoutsUpdater : public Component {
public:
    /// Switches each row and column off and on, and rebuilds it.
    static void Do(Node& root);

protected:
    void OnEnable() override;

private:
    bool updating_ = false;
};

/// Takes the place of one of two rectangles, by the screen's shape.
class OrientationFromRect : public Component {
public:
    Ref<RectTransform> vertical;
    Ref<RectTransform> horizontal;

protected:
    void OnCreate() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow();

    Ref<RectTransform> _curr;
};

/// Whenever it is enabled, shrinks a centred rectangle until it lies inside its parent.
class ScaleDownToFitInParent : public Component {
protected:
    void OnEnable() override;
};

}  // namespace VelmarTools::UI
