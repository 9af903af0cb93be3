/*
 * Builds the main menu and the window for picking a toy. Both lay their parts out in a free area
 * and hand references to the window, which fills in the texts and icons. The menu's parts come in
 * one after another by their delays, from the title to the hint text. Both windows have an entry
 * to the skins, but only the menu has one to the wheel.
 */
#include "content/prizes/Prizes.h"
#include "content/screens/WindowBuilders.h"
#include "content/skins/SkinWindows.h"
#include "content/ui/Pieces.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "services/ads/AdHandlers.h"

namespace Brova::Content {

DifficultyLabel& DifficultyChips(Parent parent, Spot spot) {
    const std::pair<const char*, Tone> difficulties[] = {{"Easy", palette::green},
                                                         {"Medium", palette::blue},
                                                         {"Hard", palette::pink},
                                                         {"Expert", palette::plum}};
    auto& label = Box(parent, "Difficulty", spot, {220, 64}).Add<DifficultyLabel>();
    for (const auto& [name, tone] : difficulties) {
        // The chips all lie on one spot, so only one should be active at a time. The node kept is
        // the label's parent, the whole chip, and the order runs from easy to expert.
        label._labels.emplace_back(Chip(label, {}, name, tone).node().parent());
    }
    return label;
}

void BuildMainMenu(Node& windows) {
    auto& menu = AddWindow<BrovaMainMenuWindow>(windows, "MainMenu");
    menu.node().Add<NoTouchFSHandler>();
    Node& area = FreeArea(menu);

    menu.levelText = Plate(area, Top(topBarLine));
    // Plate returns its label, so the parent is animated to bring in the ground along with the
    // text.
    PopIn(*menu.levelText->node().parent());
    menu._levelIcon = Icon(area, "", Top(topBarLine - 6, -272), 128);
    PopIn(*menu._levelIcon, 0.1f);
    Sway(*menu._levelIcon, 5, 3.2f);
    menu._difficulityLabel = DifficultyChips(area, Top(topBarLine + 100));
    PopIn(*menu._difficulityLabel, 0.1f);

    // On one node, so that the menu shows and hides the text and its ground together.
    Image& ground = Pill(area, Top(topBarLine + 186), {800, 80}, palette::dusk.WithAlpha(0.62f));
    menu._hintText = ground.node().Add<Label>();
    // Made without the helpers, so the style is set by hand: one line, which may shrink from 42 to
    // 28.
    menu._hintText->style = {.size = 42, .minSize = 28, .wrap = false};
    menu._hintText->margin = {30, 0, 30, 4};
    FadeIn(ground, 0.2f);

    // The corners beside it are for the entries to the shop and the wheel.
    menu.playButton = TextButton(area, "Play", palette::green, Bottom(122), "play");
    PopIn(*menu.playButton, 0.15f);
    Breathe(*menu.playButton);
    AddSkinsEntry(menu, area);
    menu._rouletteButton = AddWheelEntry(area, BottomRight(132, 122));
}

void BuildChooserWindow(Node& windows) {
    auto& window = AddWindow<BrovaClientLevelSystemWindow>(windows, "ChooserWindow");
    Node& area = FreeArea(window);
    PopIn(*Plate(area, Top(topBarLine), "Pick a toy").node().parent());
    AddSkinsEntry(window, area);
}

}  // namespace Brova::Content
