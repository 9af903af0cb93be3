/*
 * Checks rows, columns, grids and size fitters by comparing the places and sizes they give their
 * children with values worked out by hand. Changes to children are picked up when game.Step runs a
 * frame, while RebuildLayout applies them at once. Positions are measured from the middle of the
 * parent.
 */
#include "support/UiFixture.h"

namespace Engine {
namespace {

using Layouts = UiFixture;

TEST_F(Layouts, ARowFollowsItsChildren) {
    auto& row = CreateUi<RowLayout>(screen, "Row", {1000, 200});
    row.spacing = 20;
    Node& a = CreateRect(row.node(), "A", {100, 50}).node();
    Node& b = CreateRect(row.node(), "B", {200, 50}).node();
    const auto expectA = [&](float x) {
        game.Step();
        EXPECT_THAT(a.localPosition(), IsAt(x, 0));
    };

    // 100 + 20 + 200 makes 320, so the row starts at -160 and A's middle is at -110. With B at 300
    // the start moves to -210; with B in front, A comes to 160.
    expectA(-110);
    RectOf(b).setSize({300, 50});
    expectA(-160);
    b.setSiblingIndex(0);
    expectA(160);
    b.SetActive(false);
    expectA(0);
    b.SetActive(true);
    expectA(160);
    b.Add<LayoutElement>().setIgnoreLayout(true);
    expectA(0);

    // With nothing changed it leaves a child where a tween has put it.
    a.setLocalPosition({7, 0, 0});
    // A node made outside the row must not cause a new layout, which would move A back to 0.
    Node::Create("Elsewhere");
    expectA(7);
}

TEST_F(Layouts, ControlledChildrenShrinkToTheirMinimumAndShareWhatIsLeft) {
    auto& row = CreateUi<RowLayout>(screen, "Row");
    row.controlWidth = row.controlHeight = row.expandHeight = true;
    row.padding = {10, 5, 10, 15};
    auto& fixed = CreateUi<LayoutElement>(row.node(), "Fixed");
    fixed.minSize.x = 100;
    fixed.preferredSize.x = 200;
    auto& spring = CreateUi<LayoutElement>(row.node(), "Spring");
    spring.preferredSize.x = 100;
    spring.flexibleSize.x = 1;

    // The padding takes 20 each way. Of 500, both get their preferred 200 and 100, and the spare
    // 200 goes to the flexible one. 200 lies halfway between the minimum sum of 100 and the
    // preferred 300, so each gets half of its own range. 30 is below the minimum, which is kept
    // although it overflows.
    const float cases[][3] = {{520, 200, 300}, {220, 150, 50}, {50, 100, 0}};
    for (const auto& [width, fixedWidth, springWidth] : cases) {
        row.rectTransform().setSize({width, 100});
        RebuildLayout(row.node());
        EXPECT_THAT(fixed.rectTransform().size(), IsAt(fixedWidth, 80));
        EXPECT_THAT(spring.rectTransform().size(), IsAt(springWidth, 80));
    }
}

TEST_F(Layouts, NestedFittersSettleInOneFrameWhenTextWraps) {
    auto& outer = CreateUi<ColumnLayout>(screen, "Outer", {400, 0});
    outer.node().Add<SizeFitter>().fitHeight = true;
    auto& inner = CreateUi<ColumnLayout>(outer.node(), "Inner", {400, 0});
    inner.node().Add<SizeFitter>().fitHeight = true;
    inner.controlWidth = inner.controlHeight = true;
    auto& label = CreateUi<Label>(inner.node(), "Text");

    label.setText("One line");
    game.Step();
    EXPECT_EQ(label.layout().lineCount(), 1);
    const float line = outer.rectTransform().size().y;

    label.setText("Far more words than fit on one line");
    // The width has to reach the label before its line count is known, and the new height must
    // then pass through both fitters, all in this one step.
    game.Step();
    EXPECT_EQ(label.layout().lineCount(), 2);
    EXPECT_NEAR(outer.rectTransform().size().y, 2 * line, 1);
}

TEST_F(Layouts, AGridWrapsAtItsWidth) {
    auto& grid = CreateUi<GridLayout>(screen, "Grid", {350, 0});
    grid.spacing = {20, 10};
    grid.node().Add<SizeFitter>().fitHeight = true;
    for (int i = 0; i < 5; ++i) CreateRect(grid.node(), "Cell", {1, 1});
    game.Step();
    // Cells are 100 by 100, whatever size the children had. Three with two gaps take 340 of 350, a
    // fourth would not fit, and two rows with a gap make 210.
    EXPECT_THAT(grid.rectTransform().size(), IsAt(350, 210));
    // The fourth cell opens the second row: -170 + 50 across and -105 + 50 up.
    EXPECT_THAT(grid.node().children()[3]->localPosition(), IsAt(-120, -55));
}

}  // namespace
}  // namespace Engine
