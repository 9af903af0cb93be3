/*
 * Builds the layers of a window: a dimmer or backdrop over the screen, and a panel with its ribbon
 * in a box that shrinks to the free area. Dialog puts them together and returns the panel and the
 * title. Of the two fitting components, one enlarges only the drawing, while the other sets the
 * node's own scale and so takes its children along.
 */
#include "content/ui/Panels.h"

#include <fmt/format.h>

#include "content/ui/Buttons.h"
#include "content/ui/Lettering.h"
#include "content/ui/Motion.h"
#include "content/ui/Pictures.h"

namespace Brova::Content {
namespace {

/// Draws its node large enough to cover the parent.
class CoverParent : public UiComponent {
public:
    void ChangeLook(UiLook& look) const override {
        const Vec2 ratio = rectTransform().parentRect()->size() / rectTransform().size();
        // The larger ratio covers both directions without distorting the picture. A 1080 x 1920
        // picture in a 1080 x 2400 parent has the ratios 1 and 1.25, and is drawn at 1.25.
        look.scale *= std::max({1.f, ratio.x, ratio.y});
    }
};

// The room changes with the window's size and the banner, also while a dialog is up.
class FitInParent : public Component {
protected:
    void OnLateFrame() override {
        const RectTransform& rect = RectOf(node());
        const Vec2 ratio = rect.parentRect()->size() / rect.size();
        // The smaller ratio fits both directions, and the 1 keeps a box from growing in a large
        // area. A height of 1000 in a room of 800 gives 0.8.
        const float scale = std::min({1.f, ratio.x, ratio.y});
        if (node().localScale().x != scale) node().setLocalScale(scale);
    }
};

/// The drawing whose stitches have to stretch least.
std::string_view PanelPath(Vec2 size) {
    // Width decides first, whatever the height. Below that, a height of 879 is short, 880 takes
    // the middle drawing and 1200 the tall one.
    if (size.x > 960) return "controls/panel-full";
    if (size.y < 880) return "controls/panel-short";
    return size.y < 1200 ? "controls/panel" : "controls/panel-tall";
}

}  // namespace

Image& Dimmer(Parent screen) {
    auto& dimmer = Sheet(screen, "Dimmer").Add<Image>();
    dimmer.color = palette::dusk.WithAlpha(0.82f);
    FadeIn(dimmer);
    return dimmer;
}

Image& Backdrop(Parent screen, std::string_view background) {
    Node& cover = Sheet(screen, "Backdrop");
    // Pictures let the pointer through, so the sheet that holds this one has to stop it.
    cover.Add<HitArea>();
    Image& picture = Picture(cover, fmt::format("backgrounds/{}", background));
    picture.node().Add<CoverParent>();
    return picture;
}

Node& Panel(Parent parent, Spot spot, float height, float width) {
    Image& panel = Picture(parent, PanelPath({width, height}), spot, {width, height});
    panel.node().name = "Panel";
    panel.raycastTarget = true;
    return panel.node();
}

Node& FittedBox(Parent area, Vec2 size) {
    return Box(area, "Fitted", {}, size).Add<FitInParent>().node();
}

DialogParts Dialog(Parent screen, std::string title, float height, Tone tone, Dimming dimming) {
    constexpr float ribbonRise = 100;
    if (dimming == Dimming::Screen) Dimmer(screen);
    // The box is higher than the panel by the ribbon's rise, so both shrink together. The panel
    // stands on the bottom of the box, and the ribbon's centre, 140 below the box's top, lies 40
    // below the panel's.
    Node& box = FittedBox(FreeArea(screen), {1048, height + ribbonRise});
    PopIn(box);
    Node& panel = Panel(box, Bottom(height / 2), height);
    return {panel, Ribbon(box, Top(ribbonRise + 40), std::move(title), tone)};
}

Button& DialogCross(const DialogParts& dialog) {
    // The spot counts from the fitted box, so the panel must still be its direct child.
    return CloseButton(*dialog.panel.parent(), TopRight(104, 84));
}

}  // namespace Brova::Content
