/*
 * Builds the views and nodes behind the game's services. The rating and leaderboard windows are
 * added to the windows node by their own builders, while BuildServices hangs the service nodes,
 * the leaderboard panel and the inactivity overlay from the holder. The panel looks up the
 * leaderboard window beneath that holder, so the window has to be there before BuildServices runs.
 */
#include "content/services/ServiceScreens.h"

#include "content/ui/Pieces.h"
#include "services/connection/ConnectionChecker.h"
#include "services/inactivity/InactivityScreenController.h"
#include "services/leaderboards/LeaderBoard.h"
#include "services/leaderboards/LeaderBoardWindow.h"
#include "services/notifications/PushNotificationsManager.h"
#include "services/rating/BrovaRateAppWindow.h"

namespace Brova::Content {
namespace {

// Shared by the panel and the SocialManager, so that both name the same board.
constexpr const char* testBoard = "test";

/// It opens over the game's own window, whose chain would end if that were hidden.
template <class T>
T& AddPopUp(Node& windows, std::string name) {
    T& window = AddWindow<T>(windows, std::move(name));
    window.closeOthers = false;
    DrawOnLayer(window, layers::overBar);
    return window;
}

/// `place` counts from the middle of an arch.
RateStar& AddRateStar(Node& arch, float place) {
    // Stars shrink, sink and lean outwards with their distance from the middle. A place of 2 gives
    // a size of 140, a spot 292 to the right and 64 down, and a tilt of -18 degrees, while place 0
    // stays upright at 156.
    const float size = 156 - 8 * std::abs(place);
    Node& slot = Icon(arch, "star-empty", Center(146 * place, -16 * place * place), size).node();
    slot.setLocalEuler({0, 0, -9 * place});
    auto& star = slot.Add<RateStar>();
    star.ActiveStar = Icon(slot, "star", {}, size).node();
    return star;
}

LeaderBoardRow& AddTableRow(Node& table, int index) {
    constexpr float height = 100;
    // Rows are 100 apart and 92 high, which leaves gaps of 8. Row 0 has its middle at 50, row 1 at
    // 150. Even rows get the stronger tint.
    Image& stripe = Rounded(table, Top(height * (float(index) + 0.5f)), {720, height - 8},
                            palette::sand.WithAlpha(index % 2 == 0 ? 0.45f : 0.2f));
    auto& row = stripe.node().Add<LeaderBoardRow>();
    row.placeLabel = Caption(stripe, "", Left(76), 46, 110);
    row.nameLabel = Caption(stripe, "", Left(340), 46, 360);
    row.nameLabel->style.align = TextAlign::Left;
    // With rich text off, tags within a name show as plain characters instead of changing the
    // row's look.
    row.nameLabel->style.richText = false;
    row.valueLabel = Caption(stripe, "", Right(110), 46, 150);
    row.valueLabel->style.align = TextAlign::Right;
    return row;
}

void BuildLeaderBoardPanel(Node& holder) {
    // Under the windows that cover the top bar, as it opens one of them.
    Node& screen = Canvas::Create("LeaderBoard", layers::overBar - 1, &holder).node();
    auto& board = screen.Add<LeaderBoard>();
    board.testLeaderboardId = testBoard;
    // Windows are hidden when built, so the search has to include inactive nodes.
    board.leaderboardWindow = holder.FindInChildren<LeaderBoardWindow>(Inactive::Include);

    const DialogParts dialog = Dialog(screen, "Game service", 1340, palette::plum);
    DialogCross(dialog).onClick.Bind(board, &LeaderBoard::Hide);
    Node& well = Picture(dialog.panel, "controls/well", Top(600), {740, 840}).node();
    // The clipped view leaves a margin of 25 on each side of the well. As the text is aligned to
    // the bottom, a log that grows too long is cut off at the top and its last lines stay in
    // sight.
    Node& view = Box(well, "Log", {}, {690, 790}).Add<ClipMask>().node();
    board.debugText = Paragraph(view, "", {}, {690, 790}, 30);
    TextStyle& style = board.debugText->style;
    style.minSize = 0;
    style.richText = false;
    style.align = TextAlign::Left;
    style.verticalAlign = TextVerticalAlign::Bottom;

    Node& buttons = Row(dialog.panel, Bottom(186));
    TextButton(buttons, "Submit", palette::green, {}, "", ButtonShape::Short)
        .onClick.Bind(board, &LeaderBoard::SubmitScore);
    TextButton(buttons, "Test rows", palette::blue, {}, "", ButtonShape::Short)
        .onClick.Bind(board, &LeaderBoard::ShowLeaderboardWindow);
}

void BuildInactivityOverlay(Node& holder) {
    using InactivityScreen::InactivityScreenController;
    // One layer below the publisher's, so that the ad cards and the banner are drawn over this
    // overlay.
    Node& screen = Canvas::Create("InactivityScreen", layers::publisher - 1, &holder).node();
    auto& controller = screen.Add<InactivityScreenController>();
    Node& overlay = Sheet(screen, "Overlay");
    // The group sits on the overlay sheet, so the root given to the controller takes in the
    // dimmer, the ad and the close button together.
    controller.root = overlay.Add<InputGroup>();
    Dimmer(overlay);

    Node& box = FittedBox(FreeArea(overlay), {1048, 900});
    Node& ad = Panel(box, {}, 750);
    // Only the ad panel starts inactive. The box around it does not.
    ad.SetActive(false);
    controller.mrecAd = ad.Add<Platform::MediumRectangleAd>();
    PopIn(ad);
    Sunburst(ad, Top(300), 520);
    Sway(Icon(ad, "spool", Top(300), 320), 4, 2.4f);
    Chip(ad, TopLeft(150, 116), "Ad", palette::plum, 110);
    Localized(Caption(ad, "", Bottom(190), 46, 740), "Ad_Placeholder");

    // The button belongs to the box and not to the ad, so hiding the ad does not hide it.
    Button& close = CloseButton(box, TopRight(116, 112));
    close.node().name = "Close idle ad";
    close.onClick.Bind(controller, &InactivityScreenController::Hide);
    controller.button = close.node();
}

}  // namespace

void BuildRateWindow(Node& windows) {
    auto& window = AddPopUp<BrovaRateAppWindow>(windows, "RateWindow");
    const DialogParts dialog = Dialog(window, "Having fun?", 900, palette::gold);
    window.closeButton = DialogCross(dialog);

    Twinkles(dialog.panel, Top(300), {700, 220});
    Node& arch = Box(dialog.panel, "Stars", Top(280));
    // The stars enter the list from left to right, so index 0 is the leftmost.
    for (const float place : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
        window.stars.emplace_back(AddRateStar(arch, place));
    }
    Paragraph(dialog.panel, "A kind word in the store\nhelps more toys get mended.", Top(520),
              {720, 140}, 46);
    window.rateButton = TextButton(dialog.panel, "Rate us", palette::green, Bottom(196));
    Breathe(*window.rateButton, 0.025f);
}

void BuildLeaderBoardWindow(Node& windows) {
    auto& window = AddPopUp<LeaderBoardWindow>(windows, "LeaderBoardWindow");
    const DialogParts dialog = Dialog(window, "Top ten", 1280, palette::gold);
    DialogCross(dialog).onClick.Bind(window, &Window::OnClosePressed);
    window.playerColor = palette::pink.lip;
    window.othersColor = palette::cocoa;

    // The height of 1000 holds ten rows of 100. A larger topCount would run past it.
    Node& table = Box(dialog.panel, "Rows", Top(670), {720, 1000});
    window.rowsContainer = table;
    // All rows are made up front, one for each place up to topCount, and start with empty texts.
    for (int i = 0; i < SocialManager::topCount; ++i) {
        window.rows.emplace_back(AddTableRow(table, i));
    }

    Image& spinner = Picture(dialog.panel, "controls/spinner", {}, Vec2(140));
    spinner.color = palette::teal;
    Spin(spinner, -300);
    // The spinner lies beside the rows' container and not in it, so either can be shown without
    // the other.
    window.loadingContainer = spinner.node();
}

void BuildServices(Node& holder) {
    holder.AddChild("ConnectionChecker").Add<ConnectionChecker>();
    holder.AddChild("Notifications").Add<PushNotifications::PushNotificationsManager>();
    holder.AddChild("SocialManager").Add<SocialManager>().leaderboardAndroidId = testBoard;
    BuildLeaderBoardPanel(holder);
    BuildInactivityOverlay(holder);
}

}  // namespace Brova::Content
