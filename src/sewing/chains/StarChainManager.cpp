/*
 * Runs a star chain level from the first press to the win. Each frame, OnFrame waits for that
 * press or tests the open stitch against the next star, and LineInHole closes the stitch and opens
 * another. The last star stops the sewing; the win follows at once if all threads are tight,
 * otherwise ManualTight first pulls them straight. The flags spawned, isFinished and
 * manualTightStarted decide which of these phases runs.
 */
#include "sewing/chains/StarChainManager.h"

#include "debug/panel/DebugPanel.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "services/analytics/HCAnalyticsManager.h"
#include "sewing/chains/StarChainCamera.h"
#include "sewing/chains/StarChainHole.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/chains/StarChainThread.h"
#include "sewing/tips/SewingNeedle1.h"
#include "toolkit/effects/EffectsManager.h"

namespace Sewing {
namespace {

StarChainHole& Star(SewingHole& hole) {
    // A cast to a reference throws on a mismatch, so each hole passed here must be a
    // StarChainHole.
    return dynamic_cast<StarChainHole&>(hole);
}

void ActivateNextStar(const SewingHole& hole) {
    if (hole.destinationHole) Star(*hole.destinationHole).ApplyActiveRadius();
}

/// A share of the way from a star to the next, if there is one.
Vec2 TowardsNextStar(const SewingHole& hole, float share) {
    // The last star stands in for its own successor, so any share then gives its own position.
    const SewingHole& next = hole.destinationHole ? *hole.destinationHole : hole;
    return LerpUnclamped(hole.position(), next.position(), share);
}

}  // namespace

void StarChainManager::OnFirstFrame() {
    SewingManager::OnFirstFrame();
    sewingNeedle().onBeginDrag.Subscribe(*this, &StarChainManager::SewingNeedleBeginDrag);
    sewingNeedle().onEndDrag.Subscribe(*this, &StarChainManager::SewingNeedleEndDrag);
    ChainCamera& view = *StarChainCamera::instance;
    if (view.AlwaysZoomed()) view.ZoomIn(holes[0]->position());
}

void StarChainManager::OnFrame() {
    if (!isFinished) {
        // A press while the debug panel is shown must not start the first stitch.
        const bool debugging = DebugPanel::instance && DebugPanel::instance->shown();
        if (!spawned && !debugging && Input::pointerPressed()) TakeFirstHole();
        if (spawned) CheckLineInHole();
    }
    if (manualTightStarted) ManualTight();

    if (Input::DevKeyPressed(Key::Space)) SkipLevel();
    // SkipLevel checks isFinished itself, but StopSewing and DoWin do not, so this key needs the
    // check here to keep the level from finishing twice.
    if (Input::DevKeyPressed(Key::W) && !isFinished) {
        StopSewing();
        DoWin();
    }
}

void StarChainManager::RegisterHole(SewingHole& hole) {
    SewingManager::RegisterHole(hole);
    Star(hole).SetNumber(int(holes.size()));
}

void StarChainManager::SpawnFirstLine() {
    sewingNeedle1Instance->node().setPosition(holes.at(0)->Position());
    ActivateDotLights(*holes[0], true);
}

void StarChainManager::TakeFirstHole() {
    SewingHole& first = *holes.at(0);
    // The line has to exist before Take, which is handed the active line. The chain needs at least
    // two stars, because the second is looked up below.
    CreateLine(first, false);
    first.Show();
    first.SetNextHole(holes.at(1).get());
    first.Take(nullptr, ActiveLine(), nullptr);
    ActivateDotLights(first, false);
    ActivateNextStar(first);
    spawned = true;
}

void StarChainManager::CreateLine(SewingHole& startHole, bool isFirst) {
    SewingLinePainter& line = Instantiate(*sewingLinePrefab2, &node());
    line.sewingLineRenderer->SetMaterial(lineMaterial);
    OpenStitch(line, startHole, isFirst);
}

void StarChainManager::CheckLineInHole() {
    const SewingLinePainter& line = *lines.back();
    SewingHole* next = line.startHole->destinationHole.get();
    if (!next || !next->Visible() || next->IsTaken) return;
    const SewingThreadSpine& rope = *line.sewingSpine;
    // Two distances must fit: the star may lie no further from the thread's start than
    // movingOffset, and the thread's tip must be within the star's radius. With a radius of 0.3, a
    // tip 0.2 away counts and one 0.4 away does not.
    if (glm::distance(next->Position(), rope.StartPoint()) <= rope.movingOffset() &&
        glm::distance(next->Position(), rope.LastPoint()) <= next->radius) {
        LineInHole(*next);
    }
}

void StarChainManager::LineInHole(SewingHole& hole) {
    const bool isLast = Star(hole).isLast;
    ActivateDotLights(hole, false);
    PlayCaptureFeedback(hole);

    // The arriving stitch is closed before a new one is opened from the same star, since
    // CheckLineInHole takes the last line as the open one. The last star gets no new line.
    SewingLinePainter& closed = CloseStitch(hole);
    if (!isLast) CreateLine(hole, false);
    hole.Take(&closed, ActiveLine(), closed.startHole.get());
    SparkOnWrongStitch(hole);
    ReportProgress();
    ActivateNextStar(hole);

    if (isLast && AllHolesTaked()) {
        // Setting isFinished here stops OnFrame from looking for further stars while the threads
        // are still being pulled.
        StopSewing();
        if (AllThreadsTighten()) {
            DoWin();
        } else {
            BeginTightThread();
        }
    } else if (StarChainCamera::instance->IsZoomed) {
        StarChainCamera::instance->MoveTo(TowardsNextStar(hole, supportLevel));
    }
}

void StarChainManager::PlayPickHoleEffect(const SewingHole& hole) {
    EffectsManager::instance->PlayPickHoleEffectStarChain(hole.Position() + effectOffset);
}

void StarChainManager::StopSewing() {
    isFinished = true;
    isMended = true;
    StarChainCamera::instance->ZoomOut(false, true);
    sewingNeedle().canDrag = false;
    sewingNeedle().HideModel();
}

void StarChainManager::ActivateDotLights(SewingHole& hole, bool isFirst) {
    constexpr std::array scales{0.9f, 0.5f, 0.4f, 0.3f, 0.2f};
    Star(hole).HideLight();
    const auto ahead = HolesAhead(holes, hole, isFirst);
    // The shortest of three limits wins: lightCount, the five scales and the stars left. With
    // lightCount 5 and three stars ahead, they get 0.9, 0.5 and 0.4.
    for (int i = 0; i < std::min({lightCount, int(scales.size()), int(ahead.size())}); ++i) {
        Star(*ahead[i]).SetLight(scales[i], false);
    }
}

void StarChainManager::SewingNeedleBeginDrag() {
    ChainCamera& view = *StarChainCamera::instance;
    if (isFinished || !spawned || view.IsZoomed) return;
    // Aims halfway along the stitch being sewn: from a star at (0, 0) to one at (4, 2), the camera
    // centres on (2, 1).
    view.ZoomIn(TowardsNextStar(*ActiveLine()->startHole, 0.5f));
}

void StarChainManager::SewingNeedleEndDrag() {
    // After the end StopSewing has already zoomed out, so releasing the needle must not ask for it
    // again.
    if (!isFinished) StarChainCamera::instance->ZoomOut(false, false);
}

bool StarChainManager::AllThreadsTighten() const {
    return std::ranges::all_of(lines,
                               [](const auto& line) { return line->sewingSpine->isTighten; });
}

void StarChainManager::BeginTightThread() {
    manualTightStarted = true;
    HideHoles();
}

void StarChainManager::ShortenLastStitch() {
    // The stitch that ends in the last star. Shortening it reaches the earlier stitches because
    // each spine passes the pull on.
    const SewingLinePainter& last = *holes.back()->endLine;
    last.sewingSpine->DecLength(last.tightManualValue);
}

void StarChainManager::ManualTight() {
    // Runs once a frame until every thread is tight. The flag is then cleared so that OnFrame
    // stops calling this, and a tween goes on shortening for another quarter of a second before
    // the level finishes.
    ShortenLastStitch();
    if (!AllThreadsTighten()) return;
    manualTightStarted = false;
    Tweens::Custom(*this, 0.25f, {}, [this](float) {
        ShortenLastStitch();
    }).OnComplete(*this, [this] { FinishOnceZoomedOut(); });
}

void StarChainManager::FinishOnceZoomedOut() {
    ChainCamera& view = *StarChainCamera::instance;
    // With the camera at rest the level finishes at once; otherwise the finish is left to the
    // zoom's callback, so the picture does not appear in the middle of the zoom.
    if (!view.IsZooming) return DoFinishLevel();
    view.onZoomOut = [self = Ref(*this), &view] {
        view.onZoomOut = {};
        if (self) self->DoFinishLevel();
    };
}

void StarChainManager::HideHoles() {
    Tweens::Between(*this, 1.f, 0.f, 0.5f, [this](float alpha) {
        for (const auto& hole : holes) {
            Star(*hole).SetNumberColor(Color::white.WithAlpha(alpha));
            Star(*hole).SetHoleSpriteAlpha(alpha);
        }
    });
}

void StarChainManager::SkipLevel() {
    if (isFinished) return;
    AwardSkip(3);
    StopSewing();
    DoWin();
}

void StarChainManager::DoWin() {
    // Used where the holes are still visible. The pulling phase has hidden them in
    // BeginTightThread, so it goes to DoFinishLevel directly.
    HideHoles();
    DoFinishLevel();
}

void StarChainManager::DoFinishLevel() {
    constexpr float secondsToAdmire = 2;
    GameManager::instance->starsCount = 3;
    const auto& levels = *BrovaRoot::instance->levels;
    if (levels.isBonusLevel) HCAnalyticsManager::BonusLevelFinished(levels.currLevelType, false);
    StopOfferingSimpleTutorial();
    levelImage->Appear();
    // Unscaled, so the picture stays up for two real seconds even if game time is slowed or
    // stopped.
    Tweens::Delay(*this, secondsToAdmire, [] { GameManager::instance->DoWin(); }).Unscaled();
}

}  // namespace Sewing
