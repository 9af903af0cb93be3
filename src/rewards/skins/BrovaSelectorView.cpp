/*
 * Views add themselves to a shared list on their first frame, and the selector polls the active
 * index each frame, switching their children when it changes.
 */
#include "rewards/skins/BrovaSelectorView.h"

#include "rewards/skins/SkinFamilies.h"

namespace Brova {
namespace {

int ActiveIndex() {
    return GameRoot::Get<BrovaMoneySkinController>()->activeSkinInd();
}

}  // namespace

void BrovaSkinView::SetActiveSkin(int index) {
    for (int i = 0; i < std::ssize(skins); ++i) skins[i]->SetActive(i == index);
}

void BrovaSkinView::OnFirstFrame() {
    BrovaSelectorView::ActiveSkins->emplace_back(*this);
}

void BrovaSelectorView::OnFrame() {
    const int index = ActiveIndex();
    if (std::exchange(lastSkinIndex, index) != index) UpdateSkins();
}

void BrovaSelectorView::UpdateSkins() {
    // Null refs have to go first, as the loop dereferences each one.
    CleanUp();
    for (const Ref<BrovaSkinView>& view : *ActiveSkins) view->SetActiveSkin(ActiveIndex());
}

void BrovaSelectorView::CleanUp() {
    std::erase(*ActiveSkins, nullptr);
}

}  // namespace Brova
