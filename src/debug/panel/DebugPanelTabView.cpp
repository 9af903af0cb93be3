/*
 * Fills one page of the debug panel, either with a single item over the whole page or with a list
 * under headers, and turns the panel on horizontal screens. SetItems only sorts and stores the
 * templates; the items are created in the first OnEnable that finds templates, so SetItems has to
 * come before it.
 */
#include "debug/panel/DebugPanelTabView.h"

#include <algorithm>

#include "debug/items/DebugPanelItemView.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/UI/UIUtils.h"
#include "toolkit/UI/layout/FillParentRect.h"
#include "toolkit/UI/layout/NotchRects.h"
#include "toolkit/UI/layout/ScreenSettings.h"
#include "toolkit/scene/EngineUtils.h"

namespace VelmarTools::DebugTools {

void DebugPanelTabView::SetItems(Items templates) {
    std::ranges::stable_sort(templates, {}, &DebugPanelItemView::sortPriority);
    itemTemplates = std::move(templates);
}

void DebugPanelTabView::OnEnable() {
    // A set items value marks the page as built. With no templates it stays unset, so a later
    // enable tries again.
    if (items || itemTemplates.empty()) return;
    items.emplace();
    // Decided by the first template after sorting, the one with the lowest sortPriority.
    const bool whole = itemTemplates.front()->wholeTab();
    multipleItemsParentObject->SetActive(!whole);
    singleItemParent->SetActive(whole);
    whole ? CreateWholeTab() : CreateList();
    // Has to follow the creation of the items, as it searches the children for masks.
    LanscapeDebugPanelView::Init(node());
}

void DebugPanelTabView::CreateWholeTab() {
    auto& item = Instantiate(*itemTemplates.front(), singleItemParent.get());
    FillParentRect::Fill(RectOf(item.node()));
    items->emplace_back(item);
    if (itemTemplates.size() == 1) return;

    std::vector<std::string> names;
    for (const auto& other : itemTemplates) names.push_back(other->node().name);
    Log::Error("Debug panel tab {} should have only one tab, but has {}", item.whereToShow().tab,
               fmt::join(names, ", "));
}

void DebugPanelTabView::CreateList() {
    Node* list = multipleItemsParentTransform.get();
    for (const auto& item : itemTemplates) {
        Instantiate(*headerPrefab, list).header->setText(item->whereToShow().module);
        items->emplace_back(Instantiate(*item, list));
    }
}

void LanscapeDebugPanelView::Init(Node& transform) {
    for (auto* mask : transform.FindAllInChildren<ClipMask>(Inactive::Include)) {
        if (!mask->node().Find<ScrollView>()) mask->setEnabled(false);
    }
}

void LanscapeDebugPanelView::OnEnable() {
    if (rotated || !Utils::IsHorizontal()) return;
    rotated = true;
    if (safeRect) safeRect->setEnabled(false);

    const Vec2 canvas = UIUtils::GetRootCanvas(node()).rectTransform().size();
    const float notch = float(ScreenSettings::notchHeight());
    node().setLocalEuler({0, 0, 90});
    node().setLocalScale(1);
    RectOf(node()).setPivot(Vec2(0.5f));
    // The sides are swapped because of the quarter turn. On a canvas of 2000 by 1000 with a notch
    // of 100, the size is 1000 by 1900 and the offset is 50, half the notch.
    RectOf(node()).Place(Vec2(0.5f), {notch / 2, 0}, {canvas.y, canvas.x - notch});
}

}  // namespace VelmarTools::DebugTools
