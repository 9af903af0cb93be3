/*
 * Makes the empty rectangles that screens are laid out with, and keeps two kinds of them clear of
 * the device's margins. Boxes, rows and columns sit at a spot, while sheets stretch over their
 * parent. Both area functions are sheets with a `ScreenInsets`, which works out its insets on
 * enabling and again in each late frame, so a banner that comes or goes is followed without an
 * event.
 */
#include "content/ui/Placement.h"

#include "engine/ui/LayoutGroups.h"
#include "game/GameConfig.h"
#include "services/ads/BrovaPalvoManager.h"
#include "toolkit/UI/layout/ScreenSettings.h"

namespace Brova::Content {
namespace {

class ScreenInsets : public Component {
public:
    explicit ScreenInsets(bool avoidsBanner) : avoidsBanner_(avoidsBanner) {}

protected:
    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    void Apply() {
        const ScreenMargins margins = ScreenSettings::margins();
        const float unitsPerPixel = 1 / Canvas::overlayScale();
        const float banner = avoidsBanner_ && IsBannerUp() ? bannerHeight : 0;
        // The margins are in pixels but `bannerHeight` is in layout units, so the banner is added
        // after the conversion. At a scale of 0.5, a bottom margin of 40 becomes 80, or 180 with
        // the banner.
        const Vec2 insets =
            Vec2(margins.bottomMargin, margins.topMargin) * unitsPerPixel + Vec2(banner, 0);
        // The new insets are stored as they are compared, so the rectangle is set only when they
        // change. Zero insets at the start need no work, as the sheet already fills its parent.
        if (std::exchange(applied_, insets) == insets) return;
        RectOf(node()).Stretch({0, insets.x}, {0, insets.y});
    }

    bool avoidsBanner_;
    Vec2 applied_{0};  // Bottom and top.
};

template <class Layout>
Node& AddLine(Parent parent, std::string name, Spot spot, float spacing) {
    Node& line = Box(parent, std::move(name), spot);
    line.Add<Layout>().spacing = spacing;
    auto& fitter = line.Add<SizeFitter>();
    fitter.fitWidth = fitter.fitHeight = true;
    return line;
}

}  // namespace

bool IsBannerUp() {
    if (!GameConfig::instance || GameConfig::instance->ignoreAds) return false;
    const Ref<BrovaPalvoManager> ads = BrovaPalvoManager::instance();
    return ads && ads->BannerActive() && ads->IsBannerShown();
}

Node& Box(Parent parent, std::string name, Spot spot, Vec2 size) {
    return CreateRect(parent.node, std::move(name)).Place(spot.anchor, spot.offset, size).node();
}

Node& Sheet(Parent parent, std::string name) {
    return CreateRect(parent.node, std::move(name)).Stretch().node();
}

Node& Row(Parent parent, Spot spot, float spacing) {
    return AddLine<RowLayout>(parent, "Row", spot, spacing);
}

Node& Column(Parent parent, Spot spot, float spacing) {
    return AddLine<ColumnLayout>(parent, "Column", spot, spacing);
}

Node& SafeArea(Parent screen) {
    return Sheet(screen, "SafeArea").Add<ScreenInsets>(false).node();
}

Node& FreeArea(Parent screen) {
    return Sheet(screen, "FreeArea").Add<ScreenInsets>(true).node();
}

void DrawOnLayer(Parent part, int layer) {
    auto& canvas = part.node.GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = layer;
}

}  // namespace Brova::Content
