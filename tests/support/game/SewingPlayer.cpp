/*
 * Turns wishes such as "sew this hole" into finger movement, one frame at a time. The actions loop
 * until the level shows the result or their time runs out; in each turn they pick a direction,
 * mostly with SteerTo, and hand it to Move, which drags on or takes a new grip. A needle that is
 * locked in a hole goes first, through WorkNeedleInHole. The finger's place and its sway carry
 * over from one action to the next. Failures go through Fail, which keeps the reason and lifts the
 * finger.
 */
#include "support/game/SewingPlayer.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "sewing/chains/SewChainManager.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/toy/SewingHole.h"
#include "support/SceneDriver.h"

namespace Testing {

using namespace Sewing;

namespace {

constexpr float patience = 8;  // Seconds for one hole.
/// The thread must be fed at least as far as the hole, so a straight drag has to pass it.
constexpr float overshoot = 0.35f;
constexpr float clearance = 1.4f;  // Kept from holes that are not wanted.
constexpr float pullBeyondReach = 3;

// A quarter turn anticlockwise that keeps the length: (1, 0) gives (0, 1).
Vec2 Left(Vec2 direction) {
    return {-direction.y, direction.x};
}

float PixelsPerUnit() {
    return float(Screen::width()) / Screen::layoutWidth * layoutUnitsPerWorldUnit;
}

Rect Room() {
    return Rect::FromMinMax(Screen::size() * 0.04f, Screen::size() * 0.96f);
}

Vec2 Tip() {
    return SewingPlayer::manager().sewingNeedle().points[1];
}

bool IsChain() {
    return !SewingHelp::instance || SewingManager::instance.As<SewChainManager>();
}

/// The holes that would take the thread if it came near.
std::vector<SewingHole*> Traps(const SewingHole* wanted) {
    std::vector<SewingHole*> traps;
    // In a chain no hole counts as a trap, so SteerTo goes straight and Botch finds nothing to sew
    // and pulls at once.
    if (IsChain()) return traps;
    for (const auto& hole : SewingPlayer::manager().holes) {
        if (hole != wanted && !hole->IsTaken && hole->Visible()) traps.push_back(hole.get());
    }
    return traps;
}

const SewingHole* LastTaken() {
    const SewingLinePainter* stitch = SewingPlayer::manager().ActiveLine();
    // Before there is an active line, the level's first hole stands for the start.
    return stitch ? stitch->startHole.get() : SewingPlayer::manager().holes[0].get();
}

std::string DescribeOpenSeams() {
    std::string text;
    for (const auto& hole : SewingPlayer::manager().holes) {
        // A seam is open by one of two measures: some holes only have to be stitched to their
        // partner, the others must also come close enough to it.
        if (!hole->destinationHole || hole->IsProperlyConnect()) continue;
        const SewingHole& partner = *hole->destinationHole;
        text +=
            hole->justConnectForWin
                ? fmt::format("\n  {} is not stitched to {}", hole->node().name,
                              partner.node().name)
                : fmt::format("\n  {} stays {:.2f} from {}; a win needs {:.2f}", hole->node().name,
                              glm::distance(hole->position(), partner.position()),
                              partner.node().name, hole->winDistance());
    }
    return text;
}

}  // namespace

SewingManager& SewingPlayer::manager() {
    return *SewingManager::instance;
}

std::vector<Ref<SewingHole>> SewingPlayer::order() {
    return SewingHelp::instance ? SewingHelp::instance->holesOrder : manager().holes;
}

SewingHole& SewingPlayer::hole(std::string_view name) {
    for (const auto& hole : manager().holes) {
        if (hole->node().name == name) return *hole;
    }
    throw std::invalid_argument(fmt::format("the level has no hole \"{}\"", name));
}

bool SewingPlayer::Mend() {
    // The pull is skipped when the sewing fails, so `problem_` still names the hole that went
    // wrong.
    return SewInOrder() && Pull();
}

bool SewingPlayer::Botch() {
    while (!manager().isFinished) {
        const SewingHole* from = LastTaken();
        const float reach = manager().ActiveLine()->sewingSpine->maxLength;
        const auto distance = [from](const SewingHole* to) {
            return glm::distance(to->position(), from->position());
        };
        auto holes = Traps(nullptr);
        std::erase_if(holes, [&](const SewingHole* hole) { return distance(hole) >= reach; });
        if (holes.empty()) break;
        SewingHole* next = std::ranges::min(holes, {}, [&](const SewingHole* hole) {
            // False sorts before true, so the partner comes last whatever its distance: a partner
            // 1 away gives (true, 1) and loses to another hole 3 away with (false, 3).
            return std::pair(from->destinationHole == hole, distance(hole));
        });
        // Being caught by another hole fails the Sew but still moves the thread on, which is all
        // that is needed here. `problem_` then holds a message although the loop goes on, so it
        // counts only after a false.
        if (!Sew(*next) && LastTaken() == from) return false;
    }
    return Pull();
}

bool SewingPlayer::SewInOrder(int count) {
    const auto holes = order();
    // The default count of -1 only moves further from 0, so it never stops the loop. Taken holes
    // do not use up the count.
    for (size_t i = 1; i < holes.size() && count != 0; ++i) {
        if (holes[i]->IsTaken) continue;
        if (!Sew(*holes[i])) return false;
        --count;
    }
    return true;
}

bool SewingPlayer::Sew(const std::vector<std::string>& holeNames) {
    return std::ranges::all_of(holeNames, [this](const auto& name) { return Sew(hole(name)); });
}

bool SewingPlayer::Sew(SewingHole& hole) {
    // The level can go away during the frames below. The Ref shows that, so it is tested before
    // `hole` is touched again, and the name is copied now for the message.
    const Ref<SewingHole> wanted(hole);
    const std::string name = hole.node().name;
    const SewingHole* from = LastTaken();
    const Vec2 heading = Normalized(Vec2(hole.position()) - Tip());
    // Past the hole and a little to its left: for a heading of (1, 0) and an `offLine` of 0.12 the
    // goal lies at (0.35, 0.12) from the hole.
    const Vec2 miss = heading * overshoot + Left(heading) * hand_.offLine;

    for (float waited = 0; waited < patience; waited += driver_.frameSeconds) {
        if (!wanted) return Fail("the level went away on the way to " + name);
        // Comes before the two tests below, because taking the wanted hole also changes LastTaken
        // and may end the level, and both would then look like failures.
        if (hole.IsTaken) return true;
        if (manager().isFinished) return Fail("the level ended on the way to " + name);
        if (LastTaken() != from) {
            return Fail(fmt::format("on the way from {} to {} the thread was caught by {}",
                                    from->node().name, name, LastTaken()->node().name));
        }
        if (WorkNeedleInHole(&hole)) continue;

        // Arrived and not taken, as after an undo: it circles out, and comes back in.
        const float circling = std::max(0.f, std::sin(std::max(waited - 3, 0.f) * 3)) * 1.8f;
        const Vec2 goal = Vec2(hole.position()) + miss - heading * circling;
        Move(SteerTo(goal, &hole), glm::distance(goal, Tip()));
    }
    const SewingThreadSpine& rope = *manager().ActiveLine()->sewingSpine;
    return Fail(fmt::format(
        "{} does not take the thread: it lies {:.1f} from {}, the thread is {:.1f} long", name,
        glm::distance(hole.position(), from->position()), from->node().name, rope.maxLength));
}

bool SewingPlayer::WorkNeedleInHole(const SewingHole* wanted) {
    if (!manager().sewingNeedle().isLockedInHole) return false;
    const SewingNeedle& needle = *manager().sewingNeedleInstance;
    // Through the wanted hole it goes forwards, out of another it backs up the way it came.
    // Callers that want no hole pass null. The full step is used, and the caller must not move
    // again in that turn.
    Move(needle.lockedHole == wanted ? needle.lockedDir : -needle.lockedDir);
    return true;
}

Vec2 SewingPlayer::SteerTo(Vec2 goal, const SewingHole* wanted) const {
    const Vec2 tip = Tip();
    const Vec2 direction = Normalized(goal - tip);
    float nearest = glm::distance(goal, tip);
    Vec2 aim = goal;
    // Only the nearest trap between tip and goal bends the way, and the next frame looks again.
    // With the tip at (0, 0), the goal at (10, 0) and a trap at (4, 1), `ahead` is 4 and `aside`
    // is 1, so it aims at about (4.34, -0.36), below the trap.
    for (const SewingHole* trap : Traps(wanted)) {
        const Vec2 way = Vec2(trap->position()) - tip;
        const float ahead = glm::dot(way, direction);
        const float aside = glm::dot(way, Left(direction));
        // A needle that was pulled back out rests on its hole, and must be free to leave it.
        if (ahead <= 0.01f || ahead >= nearest || std::abs(aside) >= clearance) continue;
        nearest = ahead;
        aim = tip + way + Left(Normalized(way)) * (aside > 0 ? -clearance : clearance);
    }
    return Normalized(aim - tip);
}

bool SewingPlayer::Pull(float seconds) {
    const Ref<SewingManager> level = manager();
    // Chosen once, so the pull keeps its direction while the parts move. A level that has already
    // finished needs none and falls through to the Lift.
    const Vec2 direction = level->isFinished ? Vec2(0) : PullDirection();
    for (float waited = 0; level && !level->isFinished; waited += driver_.frameSeconds) {
        if (waited > seconds) return Fail("the toy does not close:" + DescribeOpenSeams());
        PullTowards(direction);
    }
    Lift();
    return level ? true : Fail("the level went away while the thread was pulled");
}

void SewingPlayer::Tug(float seconds) {
    const SewingHole* from = LastTaken();
    const Vec2 direction = PullDirection();
    for (float waited = 0; waited < seconds; waited += driver_.frameSeconds) {
        // Ending early is no failure here, and the finger stays down for whatever follows.
        if (manager().isFinished || LastTaken() != from) return;
        PullTowards(direction);
    }
}

void SewingPlayer::PullTowards(Vec2 direction) {
    if (WorkNeedleInHole(nullptr)) return;
    SewingThreadSpine& rope = *manager().ActiveLine()->sewingSpine;
    // Once the thread pulls hard enough the finger rests, and only the frame runs. Otherwise the
    // goal below lies well beyond the thread's length, 11 units away for a thread of 5, so that
    // the tip does not arrive before the thread is taut.
    if (rope.GetIsPulling() && rope.pullingForce >= pullBeyondReach) return driver_.Step();
    const Vec2 goal = Vec2(rope.startPoint()) + direction * (rope.maxLength + 2 * pullBeyondReach);
    Move(SteerTo(goal, nullptr));
}

/// Clear of the free holes, and else towards the middle of the screen.
Vec2 SewingPlayer::PullDirection() const {
    const Vec2 start = LastTaken()->position();
    Vec2 best(0, -1);
    float bestScore = -1e6f;
    // Tries 24 directions, starting straight down; on a tie the earlier one stays.
    for (float angle = 0; angle < 360; angle += 15) {
        const Vec2 direction = Rotated({0, -1}, angle);
        float gap = 2 * clearance;
        for (const SewingHole* trap : Traps(nullptr)) {
            const Vec2 way = Vec2(trap->position()) - start;
            // Distance from the trap to the ray, or to its start when the trap lies behind. The
            // cap of 2.8 keeps far-off holes from counting.
            gap = std::min(gap,
                           glm::distance(way, direction * std::max(glm::dot(way, direction), 0.f)));
        }
        // Room weighs most, and sideways distance from the middle counts double. From (0, 0) with
        // no trap near, down scores 28 - 8 / 4 = 26 and right scores 28 - 16 / 4 = 24.
        const float score = 10 * gap - glm::length((start + direction * 8.f) * Vec2(2, 1)) / 4;
        if (score > bestScore) {
            bestScore = score;
            best = direction;
        }
    }
    return best;
}

void SewingPlayer::DragTo(Vec2 point) {
    // The thread may hold the tip short of the point, so it gives up quietly after half the
    // patience.
    for (float waited = 0; waited < patience / 2; waited += driver_.frameSeconds) {
        const float distance = glm::distance(point, Tip());
        if (distance < 0.1f) return;
        Move(SteerTo(point, nullptr), distance);
    }
}

void SewingPlayer::Move(Vec2 direction, float maxDistance) {
    constexpr float swaysPerSecond = 2.5f;
    const float sway = hand_.wobble * std::sin(Time::realTime() * swaysPerSecond * 2 * pi);
    // Only the change of the sway since the last move is added, so the strays follow the sine
    // instead of piling up. After a rest the change could be twice the wobble, and the clamp
    // halves it. The wobble must not be negative, or the bounds of the clamp cross.
    const float strayed =
        std::clamp(sway - std::exchange(sway_, sway), -hand_.wobble, hand_.wobble);
    const float distance = std::min(hand_.speed * driver_.frameSeconds, maxDistance);
    const Vec2 next =
        finger_ + (direction * distance + Left(direction) * strayed) * PixelsPerUnit();

    // When the press did not catch the needle, or the next point would leave the room, this turn
    // goes into a new grip and the path continues from there.
    if (Input::pointerHeld() && manager().sewingNeedle().isDragBeggined && Room().Contains(next)) {
        driver_.MoveTo(finger_ = next);
    } else {
        Lift();
        PressForRoom(direction);
    }
}

/// Puts the finger down clear of the controls, with the screen ahead of it.
void SewingPlayer::PressForRoom(Vec2 direction) {
    for (const float back : {0.38f, 0.28f, 0.15f, 0.f}) {
        // Starts opposite to the movement: going right, the first try is at 12% of the width and
        // half the height. Each further try is nearer the middle, and the last is used even if a
        // control lies there.
        finger_ = Screen::size() * (0.5f - direction * back * Vec2(1, 0.75f));
        if (!EventSystem::Raycast(finger_)) break;
    }
    driver_.PressAt(finger_);
}

void SewingPlayer::Lift() {
    if (Input::pointerHeld()) driver_.Release();
}

bool SewingPlayer::Fail(std::string problem) {
    problem_ = std::move(problem);
    Lift();
    return false;
}

}  // namespace Testing
