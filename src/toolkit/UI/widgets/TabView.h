#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Pages, of which one is shown, and a button for each.
class TabView : public Component {
public:
    /// The buttons are shared out over these; without any they are children of this node.
    std::vector<Ref<RowLayout>> tabButtonLines;
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<Node>> tabs;
    int startTabInd = 0;
    int tabInd = 0;

    void SetShownTab(int index);
    /// The first child of `buttonPrefab` is its label. The shown page stays as it is.
    void AddTab(const std::string& name, Node& page, const Button& buttonPrefab);
    /// Destroys the buttons and forgets the pages.
    void Clear();

protected:
    void OnCreate() override;

private:
    void Wire(int index);
    void DistributeButtons();
};

}  // namespace VelmarTools::UI
