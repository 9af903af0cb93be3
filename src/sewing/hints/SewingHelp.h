#pragma once

#include <vector>

#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Sewing {
class SewingHole;
class WaypointCircuit;
class WayPointControl;
}  // namespace Sewing

namespace Brova {

/// A level's hint: it shows the order of the holes, unlocks them one at a time and, after the
/// last, pulls the thread tight. A star chain has none.
class SewingHelp : public BehaviourHasInstance<SewingHelp> {
public:
    std::vector<Ref<SewingHole>> holesOrder;  ///< From the thread's start on.
    Ref<WaypointCircuit> _waypoints;          ///< A plain, open route; created after the hint.
    Ref<WayPointControl> mover;               ///< The comet.
    bool visible = false;
    float timeMove = 3;  ///< Seconds for the whole order, with `useCalculateSpeed`;
    float speed = 20;    ///< else the comet has this speed.
    bool useCalculateSpeed = true;
    float tightPower = 1.5f;  ///< The step of a pull that the finger does not make.
    bool pulseHole = false;
    int holeIndex = 1;
    float calculateSpeed = 0;
    bool Tighting = false;

    /// Does nothing once the level has ended.
    void BeginHelp();

    float CalculateSpeed() const;
    /// Null past the end of the order.
    SewingHole* GetCurrentHole() const;
    bool CheckTakensHoles() const;
    void NextHole();
    void PulseHole(int index);
    void EndHole();
    void BeginPulseCurrentHole();
    void PulseCurrentHole();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    Task<> SendComet();
    Task<> SendWave();

    Task<> showing_;
};

}  // namespace Brova
