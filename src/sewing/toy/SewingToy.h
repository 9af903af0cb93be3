#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

class SewingCloth;

/// The parent of a toy's parts. A template holds the toy whole; it is torn when it is created.
class SewingToy : public Component {
public:
    std::vector<Ref<SewingCloth>> toyParts;
    std::vector<Ref<Node>> toyTornParts;  ///< For each part, the pose in which the level starts.
    bool inversedZEuler = true;           ///< Those markers' angles count clockwise.
    float toOriginDuration = 0.6f;
    bool useFinalTight = false;
    Bounds bounds;

    int PartsCount() const { return int(toyParts.size()); }

    /// Remembers the present poses as the whole toy's.
    void SavePositions();
    void TearApart();
    void RecalcHoles();

    /// The parts that can move and still have a hole away from its partner.
    std::vector<Ref<SewingCloth>> GetTornParts() const;
    void ShowRightAnimation();

    /// Remembers the present poses for `GoToBaked`.
    void BakeParts();
    void GoToBaked();
    /// Makes the toy whole: at once when `forced`, else in a glide.
    void GoToOrigin(bool forced, bool disablePolygon);
    /// The box around the parts' meshes, in the world.
    Bounds CalcBounds();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { RecalcHoles(); }

private:
    struct Pose {
        Vec3 position;  ///< In the toy's space.
        Quat rotation;  ///< In the world's.
    };
    std::vector<Pose> CurrentPoses() const;
    void SnapTo(const std::vector<Pose>& poses);

    std::vector<Pose> wholePoses_;
    std::vector<Pose> bakedPoses_;
};

}  // namespace Sewing
