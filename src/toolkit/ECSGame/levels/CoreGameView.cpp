/*
 * Compares the wanted state with the node's own active flag in each frame and switches the
 * in-level interface when they differ. Since that flag is the only record, the label is cleared on
 * a change and not in each frame.
 */
#include "toolkit/ECSGame/levels/CoreGameView.h"

#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ECSGame/skins/SkinsWindow.h"
#include "toolkit/UI/windows/Windows.h"

namespace VelmarTools::ECSGame {
namespace {

bool IsShopShown() {
    // Without a window manager the shop counts as closed.
    if (!Windows::instance) return false;
    const SkinsWindow* shop = Window::Get<SkinsWindow>();
    return shop && shop->shown();
}

}  // namespace

bool CoreGameView::isPlaying() {
    return GameRoot::Get<WinnableLocationsController>()->isPlaying();
}

void CoreGameView::OnFrame() {
    const bool wanted = isPlaying() && !IsShopShown();
    if (wanted != shown()) SetShown(wanted);
}

void CoreGameView::SetShown(bool shown) {
    shownParent->SetActive(shown);
    if (shown) OnCoreGameShown();
}

void CoreGameView::OnCoreGameShown() {
    LevelBasedView::SetLevelText("");
}

}  // namespace VelmarTools::ECSGame
