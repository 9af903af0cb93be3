/*
 * Switches a scroll area together with its arrows, and on each frame derives from the scroll
 * position which arrow can be pressed.
 */
#include "toolkit/ECSGame/skins/ScrollArrowsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace VelmarTools::ECSGame {

void ScrollArrowsView::SetEnabled(bool enabled) {
    scrollRect->setEnabled(enabled);
    arrowLeft->node().SetActive(enabled);
    arrowRight->node().SetActive(enabled);
}

void ScrollArrowsView::OnFrame() {
    const float position = scrollRect->normalizedPosition().x;
    // Both tests include 0.5, so at the exact middle both arrows work.
    arrowLeft->interactable = position >= 0.5f;
    arrowRight->interactable = position <= 0.5f;
}

}  // namespace VelmarTools::ECSGame
