/*
 * Builds a bare screen in code, so that window tests need no scene assets. Screens returns a setup
 * for StateDriver that makes the canvas, the level interface and the menu, and then lets the test
 * add its own windows with the helpers here.
 */
#pragma once

#include "StateDriver.h"
#include "engine/ui/Ui.h"
#include "toolkit/ECSGame/levels/CoreGameView.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/MainMenuWindow.h"

// Plain layouts for the toolkit's screens.
namespace VelmarTools::ECSGame {

/// Below the parts that `parent` has already.
template <class T>
T& AddRow(Node& parent, std::string name) {
    // Counts the children before the new one is added: the first row is at 300, the second at 170.
    // Rows are 120 high, which leaves gaps of 10.
    const float y = 300 - 130 * float(parent.children().size());
    return CreateUi<T>(parent, std::move(name), {400, 120}, {0, y});
}

inline Button& AddButton(Node& parent, std::string name) {
    return AddRow<Image>(parent, std::move(name)).node().Add<Button>();
}

template <class T>
T& AddWindow(Node& windows, std::string name) {
    T& window = CreateUi<T>(windows, std::move(name));
    // Windows start hidden and are opened by the test or by the code under test.
    window.node().SetActive(false);
    return window;
}

/// The level's own interface and the main menu, followed by what `addWindows` adds.
inline StateDriver::Setup Screens(void (*addWindows)(Node& windows)) {
    // Captures by value because the setup runs after Screens has returned.
    return [=](Node& scene, SampleRoot&) {
        Node& canvas = Canvas::Create("Screen", 0, &scene).node();
        canvas.Add<LevelBasedView>().levelText = CreateUi<Label>(canvas, "Level");
        canvas.Add<CoreGameView>().shownParent = CreateRect(canvas, "Hud").node();

        Node& windows = CreateUi<Windows>(canvas, "Windows").node();
        auto& menu = AddWindow<MainMenuWindow>(windows, "Menu");
        menu._buttonPlay = AddButton(menu.node(), "Play");
        menu._buttonCustomization = AddButton(menu.node(), "Customize");
        addWindows(windows);
    };
}

}  // namespace VelmarTools::ECSGame
