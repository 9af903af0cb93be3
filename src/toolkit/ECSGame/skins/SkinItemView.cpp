/*
 * Draws a skin from its controller's state and turns a press into activation. A cell stores just
 * the index; lock, selection and icon are read anew at each `UpdateView`. The progress cell adds a
 * second image, filled through a static `Show` that windows can use without a cell.
 */
#include "toolkit/ECSGame/skins/SkinItemView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "toolkit/ECSGame/skins/ProgressSkinController.h"
#include "toolkit/ECSGame/skins/SkinsWindow.h"
#include "toolkit/collections/Indices.h"

namespace VelmarTools::ECSGame {

void SkinItemView::OnCreate() {
    activateButton->onClick.Subscribe(*this, &SkinItemView::ActivateSkin);
}

const SkinViewConfig* SkinItemView::config() const {
    // The vector is a temporary, but its elements point into the family's own list, so the result
    // outlives it.
    return Utils::GetElementSafe(controller()->viewConfigs(), skinInd_);
}

void SkinItemView::Show(const SkinViewConfig& config) {
    // Found by address, so `config` must be the list's own entry; a copy would not match.
    skinInd_ = Utils::IndexOf(controller()->viewConfigs(), &config);
    UpdateView();
}

void SkinItemView::UpdateView() {
    // Throws for an index outside the saved skins, such as the initial -1, so `Show` has to come
    // before the first update.
    const bool locked = controller()->IsLocked(skinInd_);
    if (const SkinViewConfig* shown = config()) ico->sprite = shown->ico;
    selectionParent->SetActive(controller()->activeSkinInd() == skinInd_);
    unlockedParent->SetActive(!locked);
    lockedParent->SetActive(locked);
}

void SkinItemView::ActivateSkin() {
    controller()->ActivateSkin(skinInd_);
    // The cell that was active before must lose its mark too, hence the redraw of the whole shop.
    if (SkinsWindow* shop = Window::Get<SkinsWindow>()) shop->UpdateView();
}

void SkinItemView::PlayUnlockEffect() {
    if (unlockParticles) unlockParticles->node().SetActive(true);
}

void ProgressSkinItemView::UpdateView() {
    SkinItemView::UpdateView();
    const float progress = GameRoot::Get<ProgressSkinController>()->GetProgress(skinInd());
    Show(ico, icoFilled, skinInd(), progress);
}

void ProgressSkinItemView::Show(Ref<Image> ico, Ref<Image> icoFilled, int skinInd, float progress) {
    const Ref<ProgressSkinsViewConfig> list = ProgressSkinController::viewConfig();
    // Also false for -1, the target when no skin is locked.
    const bool listed = list && Utils::IndIsValid(list->items, skinInd);
    const auto skin = listed ? list->items[skinInd] : ProgressSkinViewConfig{};
    const auto show = [&](Image& image, const std::shared_ptr<Sprite>& sprite) {
        image.sprite = sprite;
        image.setEnabled(listed);  // With no sprite it would be a plain box.
    };
    if (ico) show(*ico, skin.ico);
    if (icoFilled) {
        show(*icoFilled, skin.icoFilled);
        icoFilled->fillAmount = progress;
    }
}

}  // namespace VelmarTools::ECSGame
