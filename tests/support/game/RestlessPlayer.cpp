/*
 * Plays a level at random but repeatably: each choice is drawn from one seeded generator and
 * carried out by a SewingPlayer. PlayToEnd loops over Fidget, Choose and Sew, and takes a poor
 * stitch back with Undo while its allowance lasts. Progress is judged by the start hole of the
 * active line, not by what Sew returns. Once no more can be sewn, it pulls the thread to close the
 * toy.
 */
#include "support/game/RestlessPlayer.h"

#include <ranges>

#include "sewing/chains/SewChainManager.h"
#include "sewing/level/SewingStepManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingHole.h"
#include "support/SceneDriver.h"

namespace Testing {

using namespace Sewing;

namespace {

bool IsSewChain() {
    return bool(SewingManager::instance.As<SewChainManager>());
}

const SewingHole& LastTaken() {
    return *SewingPlayer::manager().ActiveLine()->startHole;
}

}  // namespace

// Members are initialised in the order of their declaration, so `random_` must stay declared
// before `player_`, whose hand is drawn from it. The braces fix the order of the three draws.
RestlessPlayer::RestlessPlayer(SceneDriver& driver, unsigned seed)
    : driver_(driver),
      random_(seed),
      followsHint_(seed % 2 == 1 || IsSewChain()),
      player_(driver, {Between(8, 30), Between(-0.15f, 0.15f), Between(0.05f, 0.2f)}) {}

float RestlessPlayer::Between(float least, float most) {
    return least + (most - least) * float(random_()) / float(std::mt19937::max());
}

bool RestlessPlayer::PlayToEnd() {
    const SewingManager& manager = SewingPlayer::manager();
    // Counts for one call of PlayToEnd. At 8 the test `undos-- > 0` lets eight undos through and
    // the ninth poor stitch stays.
    int undos = IsSewChain() ? 0 : 8;
    while (!manager.isFinished && !manager.IsAllHolesIsProperlyConnect) {
        const SewingHole& from = LastTaken();
        Fidget();
        // Fidgeting can itself run the thread into a hole. Then nothing more is wanted in this
        // turn, and the stitch is judged below like a wrong one.
        SewingHole* wanted = &LastTaken() == &from ? Choose() : nullptr;
        if (wanted && !manager.isFinished) std::ignore = player_.Sew(*wanted);
        if (&LastTaken() == &from) {
            // The parts may have moved meanwhile, and brought another hole within reach.
            if (!wanted || Choose() == wanted) break;
            continue;
        }
        const bool leftPartnerOut = from.destinationHole && !from.ConnectedToDestionation();
        // The partner of the wanted hole is as good as the hole itself, since the pair can still
        // be sewn from there.
        const bool tookOnePair =
            wanted && (wanted->IsTaken || wanted->destinationHole == &LastTaken());
        if ((leftPartnerOut || !tookOnePair) && undos-- > 0) Undo();
    }
    if (player_.Pull(5)) return true;
    // The pull may have brought a free hole within reach, and then the level waits for it.
    if (!manager.IsAllHolesIsProperlyConnect && Choose() && ++rounds_ < 4) return PlayToEnd();
    return player_.Pull(6);  // Not so long that the `WedgeGuard` ends the level.
}

SewingHole* RestlessPlayer::Choose() {
    const SewingManager& manager = SewingPlayer::manager();
    const SewingHole& from = LastTaken();
    const auto distance = [&](const SewingHole& hole) {
        return glm::distance(hole.position(), from.position());
    };
    const auto canTake = [&](const Ref<SewingHole>& hole) {
        return hole && !hole->IsTaken &&
               distance(*hole) < manager.ActiveLine()->sewingSpine->maxLength;
    };
    if (!IsSewChain() && canTake(from.destinationHole)) return from.destinationHole.get();
    if (followsHint_) {
        const auto order = SewingPlayer::order();
        if (const auto next = std::ranges::find_if(order, canTake); next != order.end())
            return next->get();
    }

    SewingHole* best = nullptr;
    float leastEffort = 1e6f;
    for (const auto& hole : manager.holes | std::views::filter(canTake)) {
        // A hole 3 away costs 3 to 6 and one 5 away costs 5 to 10, so the nearer one usually wins,
        // but not always. The extra 100 leaves fake holes for when no real one is within reach.
        const float effort = distance(*hole) * Between(1, 2) + (hole->isFakeHole ? 100.f : 0.f);
        if (effort >= leastEffort) continue;
        leastEffort = effort;
        best = hole.get();
    }
    return best;
}

void RestlessPlayer::Fidget() {
    // Of all turns a quarter tug, a fifth lift and wait, 15% wiggle, and the rest go straight on.
    const float whim = Between(0, 1);
    if (whim < 0.25f) {
        player_.Tug(Between(0.6f, 2.5f));
    } else if (whim < 0.45f) {
        player_.Lift();
        driver_.Wait(Between(0.2f, 1.2f));
    } else if (whim < 0.6f) {
        const Vec2 tip = SewingPlayer::manager().sewingNeedle().points[1];
        for (int i = 0; i < 3; ++i) player_.DragTo(tip + Rotated({0.8f, 0}, Between(0, 360)));
    }
}

void RestlessPlayer::Undo() {
    player_.Lift();
    // The finger is up by now, and the frame after this lets the undo show before the next hole is
    // chosen.
    SewingPlayer::manager().stepManager->UndoStep();
    driver_.Step();
}

}  // namespace Testing
