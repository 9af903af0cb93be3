/*
 * Turns a tab press into an event and leaves the selecting to whoever calls StoreTab::Show, which
 * switches the tab's marks and its page together.
 */
#include "rewards/shop/StoreTab.h"

#include "engine/ui/Button.h"

namespace Brova {

void TabContents::OnCreate() {
    ShownChanged.Subscribe(*this, &TabContents::OnShownChanged);
    OnShownChanged(shown_);
}

void TabContents::Show(bool show) {
    // Comes before the early return: shown_ starts false, so a first Show(false) must still hide
    // the node.
    _contentsParent->SetActive(show);
    if (show == shown_) return;
    ShownChanged.Raise(show);
    shown_ = show;
    UpdateItems();
}

void StoreTab::OnCreate() {
    _tabButton->onClick.Subscribe(*this, &StoreTab::OnTabButtonPressed);
    _contents = node().Get<TabContents>();
    Init();
}

void StoreTab::OnTabButtonPressed() {
    if (!selected_) TabPressed.Raise(*this);
}

void StoreTab::Show(bool show) {
    selected_ = show;
    _tabActive->SetActive(show);
    _tabInactive->SetActive(!show);
    _contents->Show(show);
}

}  // namespace Brova
