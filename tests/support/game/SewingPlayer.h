#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Sewing {
class SewingHole;
class SewingManager;
}  // namespace Sewing

namespace Testing {

class SceneDriver;

/// How a player moves. Lengths are world units.
struct Hand {
    float speed = 16;       ///< A second.
    float offLine = 0.12f;  ///< How far it aims to the left of each hole.
    float wobble = 0.1f;    ///< How far it strays to either side on its way.
};

/// Sews the level in play by pointer input alone. It watches the screen as a person does: it steers
/// round holes that it does not want, and lifts its finger and drags on when it runs out of room.
///
/// Each action runs the frames that it takes, and gives false when it fails; `problem` says why.
class SewingPlayer {
public:
    explicit SewingPlayer(SceneDriver& driver, Hand hand = {}) : driver_(driver), hand_(hand) {}

    /// Sews the rest of the hint's order and pulls, until the level's end begins.
    [[nodiscard]] bool Mend();
    /// Sews every hole that it can reach, partners last, and pulls until the level ends early. Each
    /// movable part is left torn, so a toy with three of them is lost.
    [[nodiscard]] bool Botch();
    /// The next `count` free holes of that order, or all. The finger stays down.
    [[nodiscard]] bool SewInOrder(int count = -1);
    [[nodiscard]] bool Sew(Sewing::SewingHole& hole);
    /// By the names of the level's baked description, such as "head.a".
    [[nodiscard]] bool Sew(const std::vector<std::string>& holeNames);
    /// Drags beyond the thread's reach and holds it there, until the level's end begins.
    [[nodiscard]] bool Pull(float seconds = 12);
    /// Pulls like that for a while, in the middle of a level. It stops when a hole takes the
    /// thread.
    void Tug(float seconds);
    /// Drags the tip to a point of the world, or as far as the thread lets it.
    void DragTo(Engine::Vec2 point);
    void Lift();

    const std::string& problem() const { return problem_; }

    static Sewing::SewingManager& manager();
    /// The hint's, or a star chain's.
    static std::vector<Engine::Ref<Sewing::SewingHole>> order();
    /// Throws for a name that the level does not have.
    static Sewing::SewingHole& hole(std::string_view name);

private:
    /// One frame's movement in that direction.
    void Move(Engine::Vec2 direction, float maxDistance = 1e6f);
    void PullTowards(Engine::Vec2 direction);
    void PressForRoom(Engine::Vec2 direction);
    Engine::Vec2 SteerTo(Engine::Vec2 goal, const Sewing::SewingHole* wanted) const;
    bool WorkNeedleInHole(const Sewing::SewingHole* wanted);
    Engine::Vec2 PullDirection() const;
    bool Fail(std::string problem);

    SceneDriver& driver_;
    Hand hand_;
    Engine::Vec2 finger_{0};
    float sway_ = 0;
    std::string problem_;
};

}  // namespace Testing
