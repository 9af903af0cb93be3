#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
}

namespace Brova {

/// The page of a tab. It sits on its tab's node, so it runs whichever tab is selected.
class TabContents : public Component {
public:
    Ref<Node> _contentsParent;
    Ref<Node> _itemsParent;

    Event<bool> ShownChanged;
    Event<> ContentsChanged;

    virtual void LoadItems() = 0;
    virtual void ActivateItem(std::int64_t id) = 0;
    virtual void SelectItem(std::int64_t id) = 0;
    virtual void UpdateItems() = 0;
    virtual void OnItemButtonPressed(std::int64_t id) = 0;

    bool Shown() const { return shown_; }
    virtual void Show(bool show);
    void TriggerContentsChanged() { ContentsChanged.Raise(); }

protected:
    void OnCreate() override;
    virtual void OnShownChanged(bool /*shown*/) {}

private:
    bool shown_ = false;
};

class StoreTab : public Component {
public:
    Ref<Button> _tabButton;
    Ref<Node> _tabActive;
    Ref<Node> _tabInactive;

    Event<StoreTab&> TabPressed;

    /// Builds the page's cells.
    void Init() { _contents->LoadItems(); }
    bool Selected() const { return selected_; }
    void Show(bool show);

protected:
    void OnCreate() override;

private:
    void OnTabButtonPressed();

    Ref<TabContents> _contents;
    bool selected_ = false;
};

}  // namespace Brova
