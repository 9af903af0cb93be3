/*
 * Draws three controls in a panel callback and drives them with simulated presses and typing. Each
 * control takes the current value and yields the new one, so the captured variables hold the state
 * between frames.
 */
#include "toolkit/gui/GUIUtils.h"

#include "engine/types/TypeBuilder.h"
#include "support/UiFixture.h"

namespace VelmarTools {
namespace {

enum class Size { Small, Large = 7 };
using GUIUtilsTest = UiFixture;

TEST_F(GUIUtilsTest, ControlsEditTheirValues) {
    // The names registered here are the captions that the test presses later.
    RegisterEnum<Size>("Test.Size", {{"Small", Size::Small}, {"Large", Size::Large}});
    auto size = Size(3);
    std::string fruit = "unlisted";
    int count = 12;
    bool changed = false;
    auto& panel = CreateUi<GuiPanel>(screen, "Panel", {900, 600});
    panel.onGui.Subscribe(panel, [&] {
        size = GUIUtils::Toolbar(size);
        fruit = GUIUtils::Toolbar(fruit, {"Pear", "Plum"});
        GUIUtils::IntField("Count", count, changed);
    });
    game.Step(2);
    // An unlisted enum value is kept, but an unlisted text becomes empty.
    EXPECT_EQ(size, Size(3));
    EXPECT_EQ(fruit, "");

    game.Press("Large");
    game.Press("Plum");
    game.Press("Edit");
    game.TapKey(Key::End);
    // The caret is behind 12, and a letter there makes no number, so neither the count nor the
    // flag changes. The 5 typed later gives 125.
    game.Type("a");
    game.Step(2);
    EXPECT_EQ(size, Size::Large);
    EXPECT_EQ(fruit, "Plum");
    EXPECT_FALSE(changed);

    game.Type("5");
    game.Step(2);
    EXPECT_EQ(count, 125);
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace VelmarTools
