#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Sewing {

class HoleNumberLabel;
class SewingCloth;
class SewingLinePainter;

/// A hole in a part of the toy, which belongs next to its partner on another part.
class SewingHole : public Component {
public:
    // Set by the level.
    float radius = 0.1f;
    bool canBeTighten = true;         ///< Without it the thread passes through and joins nothing.
    Ref<SpriteRenderer> sprite;       ///< Shown while the hole is free.
    Ref<SewingHole> destinationHole;  ///< The partner.
    bool checkAdditionalDestinationHoles = false;
    std::vector<Ref<SewingHole>> additionalDestinationHoles;
    bool useManualWinDistance = false;
    float manualWinDistance = 0.3f;
    bool justConnectForWin = false;  ///< A stitch to the partner counts, in place of nearness.
    bool forcePriorityTighting = false;
    bool isFakeHole = false;
    float pulseScaleDelay = 0.5f;
    float pulseScale = 1.2f;
    bool drawDebug = false;
    Ref<HoleNumberLabel> _numberLabel;
    Vec3 _numberLabelOffset{0.5f, 0.5f, -6};

    /// For a hole that names no partner itself: the hole that names it.
    Ref<SewingHole> neighbourDestinationHole;
    bool IsTaken = false;
    bool CanBeTaked = true;
    Ref<SewingLinePainter> startLine;  ///< The stitch that arrives here,
    Ref<SewingLinePainter> endLine;    ///< and the one that leaves.
    Ref<SewingCloth> parentCloth;
    Ref<SewingHole> prevHole;
    Ref<SewingHole> nextHole;
    float startScale = 1;
    float destinationDistance = 0;  ///< How far it was from counting as joined, at the start.

    virtual Vec3 Position() const { return node().position(); }
    /// On the plane z = 0.
    Vec3 position() const { return {Vec2(node().position()), 0}; }
    bool Visible() const { return node().active(); }
    float winDistance() const;

    /// `prevLine` and its start hole `from` are null at the thread's first hole.
    virtual void Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine,
                      SewingHole* from);
    void UndoTake();
    void SetNextHole(SewingHole* hole) { nextHole = hole; }
    /// Tells a partner that names nobody that this hole names it.
    void IntroduceToDestination();

    /// Whether this hole lets the level be won.
    bool IsProperlyConnect() const;
    /// Whether `target` lies within the win distance.
    bool IsConnectedTo(const SewingHole& target) const;
    /// Whether one stitch joins it to its partner.
    bool ConnectedToDestionation() const;
    static bool HolesConnectProperly(const SewingHole& hole1, const SewingHole& hole2);
    void RecalcDestionantionDistance();

    void HideSprite();
    /// A hidden hole cannot be captured.
    void Hide() { node().SetActive(false); }
    void Show() { node().SetActive(true); }

    void PulseOnce();
    /// Unless `forced`, after the balance config's delay.
    void BeginPulse(bool forced);
    void StopPulse();

    /// A negative number keeps the one shown.
    void ShowNumberLabel(int number);
    void HideNumberLabel();
    void SetNumberLabelActive(bool active);
    void ClearNumberLabel();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Marks the hole as taken, links it into the thread's path and joins the two parts.
    void Thread(SewingLinePainter* prevLine, SewingLinePainter* currentLine, SewingHole* from);

private:
    void JoinParts(SewingLinePainter& stitch, SewingHole& from);
    bool IsNearAdditionalDestination() const;
    void KillPulse();
    void Swing(float seconds, int loops);

    Tween pulseDelayedTween_;
    Tween pulseTween_;
    Tween flashTween_;
};

}  // namespace Sewing
