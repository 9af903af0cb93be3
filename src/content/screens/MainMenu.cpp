#include "content/screens/WindowBuilders.h"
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
        label._labels.emplace_back(Chip(label, {}, name, tone).node().parent());
    }
    return label;
}

void BuildMainMenu(Node& windows) {
    auto& menu = AddWindow<BrovaMainMenuWindow>(windows, "MainMenu");
    menu.node().Add<NoTouchFSHandler>();
    Node& area = FreeArea(menu);

    menu.levelText = Plate(area, Top(topBarLine));
    PopIn(*menu.levelText->node().parent());
    Node& kind = Row(area, Top(topBarLine + 112), 8);
    PopIn(kind, 0.1f);
    menu._levelIcon = Icon(kind, "", {}, 96);
    menu._difficulityLabel = DifficultyChips(kind, {});
    menu._hintText = Title(area, "", Top(topBarLine + 216), 46, palette::shadow, 880);
    FadeIn(*menu._hintText, 0.2f);

    // The corners beside it are for the entries to the shop and the wheel.
    menu.playButton = TextButton(area, "Play", palette::green, Bottom(122), "play");
    PopIn(*menu.playButton, 0.15f);
    Breathe(*menu.playButton);
}

void BuildChooserWindow(Node& windows) {
    auto& window = AddWindow<BrovaClientLevelSystemWindow>(windows, "ChooserWindow");
    Node& area = FreeArea(window);
    PopIn(*Plate(area, Top(topBarLine), "Pick a toy").node().parent());
}

}  // namespace Brova::Content
