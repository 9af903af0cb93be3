#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

class SewingHole;
class SewingManager;

/// A level's undo history: a snapshot from just before each capture. It also gives the level its
/// undo policy.
class SewingStepManager : public Component {
public:
    struct SewingStepStar {
        int starIndex = 0;
        bool isTaked = false;
        bool isVisible = false;
    };
    struct SewingStepNeedle {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        std::array<Vec2, 2> points{};
    };
    struct SewingStepLine {
        Ref<SewingHole> startHole;  ///< Where the stitch ends, and the next one starts.
        std::vector<Vec3> spinePoints;
    };
    struct SewingStepHole {
        Vec3 position{0};
    };
    struct SewingStepClothJoint {
        Vec2 anchor{0};
        Vec2 target{0};
    };
    struct SewingStepCloth {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        std::vector<SewingStepClothJoint> joints;
    };
    struct SewingStep {
        std::array<SewingStepStar, 3> stars;
        SewingStepNeedle needle;
        std::vector<SewingStepLine> lines;
        std::vector<SewingStepHole> holes;
        std::vector<SewingStepCloth> clothes;
    };

    static inline Ref<SewingStepManager> instance;

    float pointsDropValue = 0.85f;  ///< The share of its rope that a reopened stitch keeps.
    std::vector<SewingStep> steps;
    Event<> stepsCountChanged;

    int Steps() const { return int(steps.size()); }
    SewingManager& sewingManager() const;

    void MakeStep();
    /// Spends an undo and takes the last capture back. Does nothing once the level has ended.
    void UndoStep();
    /// Takes the last capture back without asking the policy.
    void ApplyLastStep();

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void RestoreThread(const SewingStep& step);
    void RestoreParts(const SewingStep& step);
};

}  // namespace Sewing
