/*
 * Feeds changing data to the helpers that keep a view for each item and compares the visible
 * labels with that data. Views persist between updates, so the tests also check which objects are
 * reused, hidden or replaced.
 */
#include "toolkit/UI/ViewLists.h"

#include <map>

#include "support/UiFixture.h"

namespace VelmarTools {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

struct ViewLists : UiFixture {
    static void Write(const std::string& text, Label& view) { view.setText(text); }

    Texts shown() const {
        Texts texts;
        for (const Label* label : screen.FindAllInChildren<Label>()) texts.push_back(label->text());
        return texts;
    }
};

TEST_F(ViewLists, AListReusesItsViewsAndItsTemplate) {
    auto& prefab = CreateUi<Label>(screen, "Row");
    std::vector<Ref<Label>> views;
    // The lengths 1, 3, 0 and 3 make the list grow, hide everything and fill up again. Three
    // children at the end mean that the template serves as the first view and only two copies were
    // made.
    for (const Texts& data : {Texts{"a"}, {"b", "c", "d"}, {}, {"e", "f", "g"}}) {
        Utils::UpdatePrefabsList(views, data, prefab, Write);
        EXPECT_EQ(shown(), data);
    }
    EXPECT_EQ(screen.children().size(), 3u);

    std::vector<Ref<Label>> found;
    // Starting from an empty list, the update must adopt the views already under the parent, in
    // the same order.
    Utils::UpdatePrefabsList(found, Texts{"h"}, prefab, &screen, Write, true);
    EXPECT_EQ(found, views);
    EXPECT_THAT(shown(), ElementsAre("h"));

    // A destroyed view in a list is an error, unlike in the dictionary below.
    DestroyNow(views[2]->node());
    EXPECT_THROW(Utils::UpdatePrefabsList(views, 1, prefab), MissingObjectError);
}

TEST_F(ViewLists, ADictionaryFollowsItsKeysAndReplacesDestroyedViews) {
    const Ref prefab = Node::CreateTemplate("Marker").Add<Label>();
    std::map<std::int64_t, Ref<Label>> views;
    const auto update = [&](const std::map<std::int64_t, std::string>& data) {
        Utils::UpdatePrefabsDictionary(
            views, data, [&](const std::string&) { return prefab; }, screen, Write);
        game.Step();
    };

    update({{1, "a"}, {2, "b"}});
    const Ref<Label> kept = views.at(2);
    update({{2, "c"}, {3, "d"}});
    EXPECT_THAT(shown(), ElementsAre("c", "d"));
    EXPECT_EQ(kept->text(), "c");

    DestroyNow(kept->node());
    update({{2, "e"}, {3, "f"}});
    // The replacement for key 2 is created last, so it stands after key 3 among the children.
    EXPECT_THAT(shown(), ElementsAre("f", "e"));
    EXPECT_EQ(views.size(), 2u);
}

}  // namespace
}  // namespace VelmarTools
