/*
 * Builds the skin shop, a full window with three tabs, and the button that leads to it. Each tab
 * gets two looks, a scrolling page and a contents component that knows the page, the cell template
 * and the button for free coins. The shop's _tabs list grows as tabs are added, and its length
 * sets where the next one stands.
 */
#include "content/skins/SkinCells.h"
#include "content/skins/SkinWindows.h"
#include "content/ui/Pieces.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "rewards/shop/BrovaSkinsWindow.h"
#include "rewards/shop/SkinTabContents.h"

namespace Brova::Content {
namespace {

constexpr float panelTop = 340;  // Below the top of the free area.
constexpr float footerHeight = 272;
constexpr float tabPitch = 282;

// Makes one of a tab's two faces, and AddTab stores both, for active and inactive. Each catches
// presses itself, so the tab can be pressed whichever face is showing.
Node& AddTabLook(Parent tab, std::string_view picture, const std::string& title,
                 std::string_view icon, Tone tone, float lift) {
    Image& face = Picture(tab, picture);
    face.raycastTarget = true;
    Node& row = Row(face, Center(0, lift), 6);
    Icon(row, icon, {}, 52);
    Title(row, title, {}, 36, tone.lip);
    return face.node();
}

ScrollView& AddPage(Node& pages, const std::string& title, Vec2 cellSize) {
    ScrollView& page = ScrollView::Create(pages, title + " page");
    auto& grid = page.content->node().Add<GridLayout>();
    // The cell size comes from the template, and the width fits the rows: three threads take 3 ×
    // 280 + 2 × 18 = 876, two large cells 2 × 414.4 + 18 = 846.8. Check these sums before changing
    // the spacing or a cell's scale.
    grid.cellSize = cellSize;
    grid.spacing = {18, 22};
    grid.padding = {.top = 34, .bottom = 30};
    grid.alignment = Alignment::Top;
    page.node().SetActive(false);
    return page;
}

// Needs _getCoinsButton to be set already, since it is handed on to the contents.
template <class Contents>
void AddTab(BrovaSkinsWindow& shop, Node& tabs, Node& pages, const std::string& title,
            std::string_view icon, BrovaSkinItemView& cell) {
    // Counts the tabs made so far, so it must run before the new one is stored. The tabs stand at
    // 196, 478 and 760; each is 280 wide, which leaves a gap of 2.
    const float x = 196 + tabPitch * float(shop._tabs.size());
    Node& node = Box(tabs, title, TopLeft(x, panelTop - 58), {280, 140});
    auto& tab = node.Add<StoreTab>();
    tab._tabButton = MakeButton(node);
    tab._tabInactive = AddTabLook(node, "controls/tab-inactive", title, icon, palette::plum, -10);
    tab._tabActive = AddTabLook(node, "controls/tab-active", title, icon, palette::gold, 0);
    shop._tabs.emplace_back(tab);

    ScrollView& page = AddPage(pages, title, RectOf(cell.node()).size());
    auto& contents = node.Add<Contents>();
    contents._contentsParent = page.node();
    contents._itemsParent = page.content->node();
    contents._itemPrefab = cell;
    contents._getCoinsButton = shop._getCoinsButton;
}

}  // namespace

void BuildSkinShop(Node& windows) {
    auto& shop = AddWindow<BrovaSkinsWindow>(windows, "SkinShop");
    // Little shows round the panel, and what lies under an opaque cover costs less to draw.
    Dimmer(shop).color = Color::FromHex(0x553259);
    Node& area = FreeArea(shop);
    // The title plate is a child of the area and not of the body, so it pops in by itself while
    // the rest fades in.
    PopIn(*Plate(area, Top(topBarLine), "Skins", palette::plum).node().parent());

    Node& body = Sheet(area, "Body");
    FadeIn(body);
    Node& tabs = Sheet(body, "Tabs");
    Node& panel = Panel(body, {}, 1560, 1020);
    RectOf(panel).Stretch({30, 16}, {30, panelTop});
    // The pages end at footerHeight above the panel's foot, on the line of the divider, which
    // leaves the space below for the coins button.
    Node& pages = RectOf(Sheet(panel, "Pages")).Stretch({46, footerHeight}, {46, 44}).node();
    Picture(panel, "controls/divider", Bottom(footerHeight), {880, 8}).color = palette::sand;

    shop._closeButton = CloseButton(body, TopRight(96, panelTop - 64));
    shop._getCoinsButton = VideoButton(panel, "Free coins", Bottom(172));
    Icon(*LabelOf(*shop._getCoinsButton).node().parent(), "coin", {}, 84);

    // The order of these calls is the order of the tabs from left to right.
    AddTab<SkinTabContents_Line>(shop, tabs, pages, "Threads", "skins", BuildThreadCell());
    AddTab<SkinTabContents_Hand>(shop, tabs, pages, "Hands", "hand", BuildHandCell());
    AddTab<SkinTabContents_Background>(shop, tabs, pages, "Tables", "background",
                                       BuildBackgroundCell());
}

SkinsEntryParts SkinsEntry(Parent parent, Spot spot) {
    Button& button = IconButton(parent, "Skins", "skins", palette::plum, spot, ButtonShape::Square);
    PopIn(button, 0.2f);
    UISpark& spark = Spark(button, /*loop=*/true);
    // Badge gives the label, so the parent is taken: the whole badge must breathe and be switched,
    // not just its mark.
    Node& badge = *Badge(button, TopRight(14, 14), "!").node().parent();
    Breathe(badge, 0.12f, 0.9f);
    return {button, badge, spark};
}

}  // namespace Brova::Content
