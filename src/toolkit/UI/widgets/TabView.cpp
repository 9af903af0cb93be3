/*
 * Keeps pages and buttons in two parallel lists, where a shared index links a button to its page.
 * Pressing a button shows its page and hides the others; adding a tab extends both lists and lays
 * the buttons out again.
 */
#include "toolkit/UI/widgets/TabView.h"

#include "engine/ui/Label.h"
#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools::UI {

void TabView::SetShownTab(int index) {
    tabInd = index;
    for (int i = 0; i < std::ssize(tabButtons); ++i) {
        // There must be a page for each button, or `at` throws. An index outside the list hides
        // all these pages.
        tabs.at(i)->SetActive(i == index);
        tabButtons[i]->interactable = i != index;
    }
}

void TabView::AddTab(const std::string& name, Node& page, const Button& buttonPrefab) {
    page.name = name;
    Button& button = Instantiate(buttonPrefab, &node());
    button.node().name = name + "TabButton";
    button.node().children().at(0)->Get<Label>().setText(name);
    tabButtons.emplace_back(button);
    tabs.emplace_back(page);
    // Before creation this is left to `OnCreate`, which wires every button; doing both would
    // subscribe this one twice.
    if (isCreated()) Wire(int(tabs.size()) - 1);
    DistributeButtons();
}

void TabView::Clear() {
    for (const auto& line : tabButtonLines) Utils::DestroyChildren(line->node());
    if (tabButtonLines.empty()) Utils::DestroyChildren(node());
    tabButtons.clear();
    tabs.clear();
}

void TabView::OnCreate() {
    for (int i = 0; i < std::ssize(tabButtons); ++i) Wire(i);
    SetShownTab(startTabInd);
}

void TabView::Wire(int index) {
    // The handler remembers the position, not the page, so entries must not be reordered after
    // wiring.
    tabButtons.at(index)->onClick.Subscribe(*this, [this, index] { SetShownTab(index); });
}

void TabView::DistributeButtons() {
    const size_t lines = tabButtonLines.size();
    // Rounds up, so the lines suffice: 5 buttons on 2 lines make 3 and 2.
    const size_t perLine = lines == 0 ? 0 : (tabButtons.size() + lines - 1) / lines;
    // All buttons are placed anew, since one more can shift others: going from 4 to 5 on 2 lines
    // moves the third to the first line.
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        Node& line = lines == 0 ? node() : tabButtonLines[i / perLine]->node();
        Node& button = tabButtons[i]->node();
        button.SetParent(&line, Keep::LocalPose);
        button.setSiblingIndex(int(line.children().size()));
        button.setLocalPosition({Vec2(button.localPosition()), 0});
        button.setLocalRotation(noRotation);
        button.setLocalScale(1);
    }
}

}  // namespace VelmarTools::UI
