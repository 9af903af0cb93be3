/*
 * Opens, closes and removes the stitches of the thread and applies skins to them. `lines` holds
 * the stitches in sewing order, and work is done on the last. `CreateLine` sets up a new one from
 * the prefab and the skin state, then `OpenStitch` starts drawing it and appends it. `CloseStitch`
 * ends the last stitch at a hole but leaves it in the list, so `RemoveLastLine` can still take it
 * away.
 */
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "rewards/skins/SkinControllers.h"
#include "sewing/level/SewingCamera.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/LineSkin.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadLineRenderer.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingManager::SpawnFirstLine() {
    SewingHole& start = *holes.at(0);
    // Reset before `CreateLine`, which hands the side to the new line and may then flip it.
    lineIsFront = true;
    sewingNeedle().node().setPosition(start.Position());
    CreateLine(start, true);
    start.Take(nullptr, ActiveLine(), nullptr);
    spawned = true;
}

void SewingManager::CreateLine(SewingHole& startHole, bool isFirst) {
    SewingLinePainter& line = Instantiate(*sewingLinePrefab, &node());
    SewingThreadLineRenderer& renderer = *line.sewingLineRenderer;
    renderer.SetIsLocalSpace(lineUseLocalSpace);
    if (overrideLineZOffset) renderer.zOffset = lineZOffset;
    if (!lineSkinApplied_) renderer.SetMaterial(lineMaterial);
    if (linePrefabLength_ > 0) line.sewingSpine->maxLength = linePrefabLength_;
    // True only for the first stitch, since `OpenStitch` appends the line at the very end.
    if (lines.empty()) line.sewingSpine->fixLastPoint = false;
    OpenStitch(line, startHole, isFirst);
}

void SewingManager::OpenStitch(SewingLinePainter& line, SewingHole& startHole, bool isFirst) {
    line.sewingLineRenderer->SetHeadColor(lineHeadColor);
    line.startHole = startHole;
    if (isFirst) line.sewingSpine->withoutStartHole = true;
    line.Init(camera, lineIsFront);
    line.BeginDraw(startHole.position());
    // Flipped after `Init`, so this stitch keeps the current side and the next one gets the other.
    // `RemoveLastLine` flips it back, so a stitch sewn again after an undo lies on the same side
    // as before.
    if (swichLineIsFront) InverseLineFront();
    lines.emplace_back(line);
}

// There must be a stitch in `lines`. The tip is moved onto the hole before drawing stops, so that
// the thread ends there.
SewingLinePainter& SewingManager::CloseStitch(SewingHole& hole) {
    SewingLinePainter& line = *lines.back();
    line.Draw(hole.position(), true);
    line.StopDraw();
    line.FinishDraw(hole);
    line.sewingLineRenderer->ResetWidth();
    line.lastConnectedHole = hole;
    return line;
}

void SewingManager::RemoveLastLine() {
    DestroyNow(lines.back()->node());
    lines.pop_back();
    if (swichLineIsFront) InverseLineFront();
}

void SewingManager::SetLinePrefab(SewingLinePainter& linePrefab) {
    sewingLinePrefab = linePrefab;
}

void SewingManager::SetSkin(std::int64_t id) {
    const SkinConfig config = BrovaRoot::instance->lineSkinController->GetSkinConfig(id);
    SetSkin(dynamic_cast<const BrovaLineSkinViewConfig&>(*config));
}

void SewingManager::SetSkin(const LineSkin& skin) {
    if (!GameConfig::instance->useSkinsShop || isFinished) return;
    if (SewingCamera::instance)
        SewingCamera::instance->EnablePostprocessing(skin.usePostProcessing);

    // Saved once, before the first override, so a skin without a head colour brings back the
    // level's and not that of the skin before it. The prefab below is kept in the same way.
    if (!savedHeadColor_) savedHeadColor_ = lineHeadColor;
    lineHeadColor = skin.overrideHeadColor ? skin.headColor : *savedHeadColor_;

    lineSkinApplied_ = bool(skin.linePrefab);
    if (lineSkinApplied_) {
        if (!savedLinePrefab_) savedLinePrefab_ = sewingLinePrefab;
        // The thread's length belongs to the level, whatever it looks like.
        linePrefabLength_ = savedLinePrefab_->node().Get<SewingThreadSpine>().maxLength;
        sewingLinePrefab = skin.linePrefab;
    } else {
        if (savedLinePrefab_) sewingLinePrefab = savedLinePrefab_;
        lineMaterial = skin.lineMaterial;
        for (const auto& line : lines) line->sewingLineRenderer->SetMaterial(lineMaterial);
    }

    // A lone stitch is replaced so that it takes on the new prefab and head colour. With more
    // stitches, the prefab shows only on those created later.
    if (lines.size() == 1) {
        RemoveLastLine();
        SpawnFirstLine();
    }
}

}  // namespace Sewing
