/*
 * Plays through toggles, sliders, scroll views, text fields and dropdowns as a user would, with
 * simulated pointer and keyboard input. Each test builds its controls under the fixture's screen,
 * sends input through game, and then checks the control's state or the list of events. Buttons
 * made by AddButton put their name into that list when clicked, so it also shows clicks that
 * should not have happened. Positions are in a screen of 1080 by 1920 with y pointing up, whose
 * middle is 540, 960.
 */
#include "engine/host/App.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "support/UiFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Controls : UiFixture {
    /// Twenty buttons, 2000 high, behind a view that is 500 high.
    ScrollView& AddList() {
        auto& view = ScrollView::Create(CreateRect(screen, "Frame", {400, 500}).node(), "List");
        view.content->node().Add<ColumnLayout>();
        for (int i = 0; i < 20; ++i) AddButton(view.content->node(), "Row " + std::to_string(i));
        // Runs a frame so that the column has placed the rows before a test reads or touches them.
        game.Step();
        return view;
    }
};

TEST_F(Controls, AToggleGroupKeepsExactlyOneOn) {
    auto& group = screen.Add<ToggleGroup>();
    auto& a = CreateUi<Image>(screen, "A").node().Add<Toggle>();
    a.checkmark = CreateRect(a.node(), "Tick").node();
    a.setGroup(group);
    // The copy's checkmark points to its own Tick, while the group, which lies outside the copied
    // node, stays shared.
    auto& b = Instantiate(a, &screen);
    b.node().name = "B";
    b.rectTransform().setAnchoredPosition({200, 0});

    // The second press on B must not switch it off, as that would leave the group with none on.
    for (const char* name : {"A", "B", "B"}) game.Press(name);
    EXPECT_FALSE(a.isOn() || a.checkmark->active());
    EXPECT_TRUE(b.isOn() && b.checkmark->active());
}

TEST_F(Controls, ASliderFollowsThePointerAndStopsAtItsEnds) {
    auto& slider = CreateUi<Image>(screen, "Hue", {400, 60}).node().Add<Slider>();
    slider.handle = CreateRect(slider.node(), "Handle");
    slider.maxValue = 8;
    std::vector<float> values;
    slider.onValueChanged.Subscribe(slider, [&](float value) { values.push_back(value); });

    game.PressAt({440, 960});
    // The slider spans x from 340 to 740, so 440 gives 100 / 400 * 8 = 2 and 445 gives 2.1. Both
    // later places lie past the end and give 8, which is announced once. The heights are far off
    // the slider: a drag that began on it keeps following.
    for (const float x : {445.f, 1000.f, 1050.f}) game.MoveTo({x, 100 + x});
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-4f), {2.f, 2.1f, 8.f}));
    EXPECT_THAT(slider.handle->worldCenter(), IsAt(740, 960));
}

TEST_F(Controls, ADragOverAButtonScrollsAndGlidesOn) {
    ScrollView& view = AddList();
    const auto offset = [&] { return view.content->anchoredPosition().y; };
    // Pulls the content down by 60 while it already rests at the top; it gives way and then
    // returns to 0 by itself.
    game.Drag({540, 990}, {540, 930}, 0.1f);
    EXPECT_LT(offset(), 0) << "Pulled past the top.";
    game.Wait(1);
    EXPECT_EQ(offset(), 0);

    game.Drag({540, 760}, {540, 1060});
    const float atRelease = offset();
    game.Wait(0.2f);
    EXPECT_GT(offset(), atRelease + 100);
    // The drags began and ended on rows, but a drag that scrolls must not click them.
    EXPECT_THAT(events, IsEmpty());

    game.PressAt({540, 960});
    // A press catches the gliding content, which then stays where it is.
    const float atPress = offset();
    game.Wait(0.2f);
    EXPECT_EQ(offset(), atPress);
}

TEST_F(Controls, TheWheelScrollsWithinTheContent) {
    ScrollView& view = AddList();
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1);
    // Rows are 100 high, so Row 6 starts 600 down, below the 500 that can be seen.
    EXPECT_FALSE(game.CanPress("Row 6"));
    game.ScrollTo("Row 19");
    game.TurnWheel(-50);
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0);
    game.Press("Row 19");
    EXPECT_THAT(events, ElementsAre("Row 19"));

    // The loop relies on DestroyNow taking the child out of the list at once. Two rows, 200 high,
    // are left in the view of 500.
    while (view.content->node().children().size() > 2) {
        DestroyNow(*view.content->node().children().back());
    }
    game.Wait(1);
    EXPECT_EQ(view.content->anchoredPosition().y, 0) << "Short content rests at the top.";
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndHoldsTheKeyboard) {
    App::setMode(AppMode::Develop);
    auto& field = TextField::Create(screen, "Name", {300, 80});
    field.onEndEdit.Subscribe(field, [&](const std::string& text) { events.push_back(text); });
    // Nothing has the focus yet, so this text must not turn up in the field.
    game.Type("lost");
    game.Press("Name");
    game.Type("bär€");
    // Backspace takes the whole €, two steps left put the caret behind the b, and Delete takes the
    // ä, which leaves "br". Both removed characters are longer than one byte in UTF-8.
    for (const Key key : {Key::Backspace, Key::Left, Key::Left, Key::Delete}) game.TapKey(key);
    Device::setClipboard("<b>\n");
    game.HoldKey(Key::Control);
    game.HoldKey(Key::V);
    // The focused field keeps held keys to itself. The tap beside it ends the edit, and the key,
    // still held, can be seen again.
    EXPECT_FALSE(Input::DevKeyHeld(Key::V));
    game.TapAt({10, 10});
    EXPECT_TRUE(Input::DevKeyHeld(Key::V));

    game.Press("Name");
    game.Type(" and a tail that is far too long for the field");
    // The label slides left inside the 300 wide field to follow the caret.
    EXPECT_LT(field.label->rectTransform().anchoredPosition().x, -300);
    game.TapKey(Key::Escape);
    EXPECT_NEAR(field.label->rectTransform().anchoredPosition().x, 0, 0.01f);
    // Pasting dropped the line break and kept the tag as plain text. Escape discards the tail but
    // still ends the edit, hence the same text twice.
    EXPECT_THAT(events, ElementsAre("b<b>r", "b<b>r"));
}

TEST_F(Controls, ATextFieldTakesOnlyItsKindOfContent) {
    const struct {
        TextContent content;
        int limit;
        const char *typed, *shown;
    } cases[] = {{TextContent::Integer, 0, "-1.2-x3", "-123"},
                 {TextContent::Decimal, 0, "0,7.5-", "0,75"},
                 {TextContent::Password, 3, "äbcd", "***"}};
    // A minus counts only at the front, a second decimal separator is dropped whether comma or
    // point, and the limit counts characters, not bytes. The fields pile up in one place under one
    // name, so Focus picks the new one directly.
    for (const auto& [content, limit, typed, shown] : cases) {
        auto& field = TextField::Create(screen, "Field", {300, 80});
        field.content = content;
        field.characterLimit = limit;
        field.Focus();
        game.Type(typed);
        EXPECT_EQ(field.label->text(), shown);
    }
}

TEST_F(Controls, ADropdownOpensOverEverythingAndStaysOnTheScreen) {
    auto& dropdown = Dropdown::Create(screen, "Size", {400, 80});
    dropdown.rectTransform().Place({0.5f, 0}, {0, 60}, {400, 80});
    std::vector<std::string> options;
    for (int i = 0; i < 30; ++i) options.push_back("Option " + std::to_string(i));
    dropdown.setOptions(options);
    dropdown.onValueChanged.Subscribe(dropdown, [&](int i) { events.push_back(options[i]); });
    const Button& behind = AddButton(screen, "Behind", {0, 600});

    game.Press("Size");
    // With the list open, a tap elsewhere only closes it; the button under the tap gets no click.
    game.TapAt(CenterOf(behind));
    EXPECT_FALSE(dropdown.isOpen());
    game.Press("Size");
    game.ScrollTo("Option 29");
    game.Press("Option 29");
    EXPECT_THAT(events, ElementsAre("Option 29"));
    EXPECT_EQ(dropdown.caption->text(), "Option 29");

    game.Press("Size");
    screen.SetActive(false);
    EXPECT_FALSE(game.Sees("Option 28"));
}

}  // namespace
}  // namespace Engine
