#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Sewing {
class SewingManager;
}

namespace Brova {

/// The picture of a moving finger that invites the player to drag. It takes the first of its
/// `places` that leaves the toy in play free, beside the toy rather than between its parts where it
/// can, or else the one that covers the least of the parts. It never covers a hole or the needle,
/// and stays out of sight where every place would.
class SimpleTutorial : public BehaviourHasInstance<SimpleTutorial> {
public:
    std::vector<Ref<Graphic>> _graphics;
    /// Anchored positions of the node, best first. With none it stays where it was built.
    std::vector<Vec2> places;
    /// What it covers, the moving hand included, around the node's pivot in layout units.
    Rect reach;
    /// How far below the top of its parent's rectangle the reach must end.
    float ceiling = 0;

    /// Fades over a second, unless `instant`. It hides instead while the bonus interruption window
    /// is up, and does nothing in a scene without the picture.
    static void Show(bool show, bool instant = false, float delay = 0);

protected:
    void OnCreate() override;
    /// Chooses a place each time it appears, and again when the screen or the view of the toy
    /// changes under it.
    void OnLateFrame() override;

private:
    /// What the place was chosen for.
    struct View {
        Ref<Sewing::SewingManager> level;
        Vec2 area{0};
        Vec3 camera{0};
        float cameraSize = 0;

        bool operator==(const View&) const = default;
    };

    void Place();

    std::vector<float> _startOpacity;
    View placedFor_;
    bool hidden_ = true;
};

}  // namespace Brova
