#pragma once

#include "sewing/thread/SewingThreadSpine.h"

namespace Sewing {
class SewingNailsManager;
}

namespace Tackline {

class SewingNailsNail : public Component {
public:
    float radius = 0.1f;

    virtual Vec3 Position() const { return node().position(); }
};

enum class SegmentSide { None = -1, On, Before, Beyond };

struct SegmentProjection {
    Vec2 point{0};  ///< On the endless line through the segment.
    SegmentSide side = SegmentSide::None;
};

/// The segment's first point itself counts as `Before`. Input that is not a number gives `None`.
SegmentProjection ProjectOnSegment(Vec2 first, Vec2 second, Vec2 point);

/// A rope that cannot pass through the level's nails, and bends round them.
class SewingNailsThreadSpine : public SewingThreadSpine {
public:
    /// Null in a level of another kind.
    static Ref<SewingNailsManager> sewingNailsManager();

    /// A generous first test, which spares most points the exact one.
    virtual bool CheckInNailArea(const SewingNailsNail& nail, Vec3 point) const;
    /// Where `point` goes when the segment from its neighbour `pPoint` has to clear the nail.
    virtual Vec2 NailIntersect(const SewingNailsNail& nail, Vec2 pPoint, Vec2 point) const;

protected:
    Vec3 Follow(Vec3 leader, Vec3 point, float distance) const override;
};

}  // namespace Tackline
