/*
 * Builds the two ad cards, the privacy card and the banner strip, and returns them together as one
 * DesktopViews. Both ad cards get the same dressing first, then add what sets them apart: a long
 * button that closes the card, or a progress bar with a countdown. All four views start inactive,
 * so whoever holds the returned struct has to switch them on.
 */
#include "content/screens/Screens.h"
#include "content/ui/Pieces.h"

namespace Brova::Content {
namespace {

using Platform::Card;
using Platform::VideoCard;

template <class T>
T& AddCard(Node& screen, std::string name) {
    // The sheet is switched off before its component is added, so the rest of the card is put
    // together in an inactive tree.
    Node& node = Sheet(screen, std::move(name));
    node.SetActive(false);
    return node.Add<T>();
}

/// Returns the panel, whose lower half is free.
Node& DressAsAd(Card& card, std::string title, std::string_view icon, float height) {
    Backdrop(card, "win");
    const DialogParts dialog = Dialog(card, std::move(title), height, palette::plum, Dimming::None);
    // The cross is only handed over here. No handler is bound to it in this function.
    card.closeButton = DialogCross(dialog);
    card.closeButton->node().name = "Close ad";

    Sunburst(dialog.panel, Top(350), 600);
    Sway(Icon(dialog.panel, icon, Top(350), 360), 4, 2.4f);
    Localized(Caption(dialog.panel, "", Top(600), 46, 740), "Ad_Placeholder");
    return dialog.panel;
}

Card& BuildInterstitial(Node& screen) {
    auto& card = AddCard<Card>(screen, "Interstitial");
    Node& panel = DressAsAd(card, "Ad break", "spool", 980);
    TextButton(panel, "Back to the game", palette::green, Bottom(200), "", ButtonShape::Long)
        .onClick.Bind(card, &Card::Close);
    return card;
}

VideoCard& BuildRewarded(Node& screen) {
    auto& card = AddCard<VideoCard>(screen, "RewardedVideo");
    Node& panel = DressAsAd(card, "Video", "gift-box", 980);
    // The bar is shifted 30 to the right of the middle, which makes room for the countdown badge
    // at its left end.
    card.progress = ProgressBar(panel, Bottom(250, 30));
    card.countdown = Badge(panel, Bottom(252, -320));
    // The scale goes on the parent, so that the whole badge grows and not just the countdown in
    // it.
    card.countdown->node().parent()->setLocalScale(1.4f);
    Localized(Caption(panel, "", Bottom(156), 38, 740), "Ad_Reward");
    return card;
}

Card& BuildPrivacy(Node& screen) {
    auto& card = AddCard<Card>(screen, "PrivacyScreen");
    Backdrop(card, "win");
    const auto [panel, title] = Dialog(card, "", 1280, palette::plum, Dimming::None);
    Localized(title, "Privacy_Title");
    Medallion(panel, "privacy", Top(250), 190);
    Localized(Paragraph(panel, "", Top(680), {720, 600}, 42), "Privacy_Text");
    card.closeButton = TextButton(panel, "Got it", palette::green, Bottom(190));
    card.closeButton->node().name = "Close privacy";
    return card;
}

Node& BuildBanner(Node& screen) {
    Node& banner = Sheet(SafeArea(screen), "Banner");
    // The anchors span the bottom edge from left to right, so the offsets only have to give the
    // height, from 0 up to bannerHeight.
    RectOf(banner).setAnchors({0, 0}, {1, 0});
    RectOf(banner).setOffsets({0, 0}, {0, bannerHeight});
    banner.Add<Image>().color = palette::shadow;
    banner.SetActive(false);
    // Runs on under the device's bottom bar.
    Picture(banner, "", Bottom(-100), {1080, 202}).color = palette::shadow;

    Picture(banner, "controls/divider", Top(14), {1040, 8}).color = palette::ivory.WithAlpha(0.35f);
    Node& row = Row(banner, Center(0, -8), 20);
    Chip(row, {}, "Ad", palette::plum, 110);
    Localized(Caption(row, "", {}, 36), "Ad_Placeholder").color = palette::ivory;
    return banner;
}

}  // namespace

Platform::DesktopViews BuildPublisherViews(Node& holder) {
    Node& screen = Canvas::Create("Publisher", layers::publisher, &holder).node();
    Node& banner = BuildBanner(screen);
    // Braces evaluate from left to right, so the interstitial, the rewarded and the privacy cards
    // are built in that order, after the banner.
    return {BuildInterstitial(screen), BuildRewarded(screen), banner, BuildPrivacy(screen)};
}

}  // namespace Brova::Content
