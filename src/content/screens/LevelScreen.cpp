/*
 * Builds what lies over a level while it is played. The borders and the drag hint hang directly on
 * the screen, while the title, the timer, the indicators and the buttons lie in a "Playing" sheet
 * that the game view can show or hide as a whole. The builders make nodes and hand references to
 * the components, which update them later. The geometry of the drag hint is worked out here too,
 * as its component needs to know how far it reaches and where it may stand.
 */
#include "content/screens/LevelScreen.h"

#include "content/prizes/Prizes.h"
#include "content/skins/LevelSkins.h"
#include "content/ui/Pieces.h"
#include "engine/render/Sprite.h"
#include "game/levels/LevelTimerView.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "sewing/development/DebugStianunie.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"

namespace Brova::Content {
namespace {

/// Keeps the menu's title on screen while the level is played.
class LevelTitle : public Component {
protected:
    // Enabling only marks the title as stale. The name is read in the next late frame, and once
    // per enabling, because the exchange clears the mark.
    void OnEnable() override { stale_ = true; }
    void OnLateFrame() override {
        if (std::exchange(stale_, false))
            node().Get<Label>().setText(BrovaMainMenuWindow::LevelName());
    }

private:
    bool stale_ = true;
};

void AddBonusBorders(Node& screen) {
    Image& frame = Picture(FreeArea(screen), "controls/bonus-borders");
    frame.rectTransform().Stretch();
    frame.node().Add<BonusBorders>();
}

// The finger sweeps a figure of eight at the left of the pill, and its hand hangs down to the right
// of the fingertip, so the words stand to the right of the whole sweep.
constexpr Vec2 dragHintSize{540, 108};
// With the half size below, the sweep covers x from -246 to -126 and y from -14 to 30.
constexpr Vec2 loopMiddle{-186, 8};
constexpr Vec2 loopHalfSize{60, 22};
constexpr Vec2 handSize{106, 115};

// The height swings twice while the width swings once, which makes the eight. Share 0 is the
// middle, 0.25 the right end at (-126, 8), and 0.5 the middle again. Share 1 equals share 0, so a
// loop has no jump.
Vec2 FigureOfEight(float share) {
    const float angle = 2 * pi * share;
    return loopMiddle + loopHalfSize * Vec2(std::sin(angle), std::sin(2 * angle));
}

/// From just above the Play button up to below the level's name, and across the screen once above
/// the entries in the bottom corners.
std::vector<Vec2> DragHintPlaces() {
    std::vector<Vec2> places;
    for (int up = 312; up < 3000; up += 24) {
        for (const int x : {0, -62, 62, -125, 125, -188, 188, -250, 250}) {
            // Low rows keep near the middle, clear of the corner entries: 312 to 384 have three
            // places each, and from 408 on each row has all nine.
            if (x == 0 || x == -62 || up >= 400) places.emplace_back(x, up);
        }
    }
    return places;
}

void AddDragHint(Node& screen) {
    Image& tag = Pill(FreeArea(screen), Bottom(312), dragHintSize, palette::dusk.WithAlpha(0.62f));
    Node& node = tag.node();
    node.name = "DragHint";
    auto& hint = node.Add<SimpleTutorial>();
    Label& words = Caption(node, "Drag to sew", Center(110, 2), 46, 280);
    words.color = Color::white;
    hint._graphics = {tag, words};

    constexpr int dots = 22;
    for (int i = 0; i < dots; ++i) {
        // The share stops short of 1, as a dot there would lie on the first one.
        const Vec2 place = FigureOfEight(float(i) / dots);
        Image& dot = Picture(node, "controls/circle", Center(place.x, place.y), Vec2(8));
        dot.color = palette::sun;
        hint._graphics.emplace_back(dot);
    }

    Node& fingertip = Box(node, "Fingertip");
    // Moved by the same function that placed the dots, so the finger cannot stray from the dotted
    // path.
    Loop(fingertip, 3,
         [](Node& tip, float share) { RectOf(tip).setAnchoredPosition(FigureOfEight(share)); });
    Image& hand = Picture(fingertip, "hands/plain", {}, handSize);
    // Puts the point of the hand that the sprite marks as its pivot on the moving node. The reach
    // below reads this pivot, so it must be set first.
    hand.rectTransform().setPivot(hand.sprite->pivot);
    FollowHandSkin(hand);
    hint._graphics.emplace_back(hand);

    // The lowest and leftmost point the hand gets to. With a pivot at its top edge, for instance,
    // it would hang to -14 - 115 = -129, well below the pill's edge at -54, so the reach has to
    // take the smaller of the two.
    const Vec2 handLow = loopMiddle - loopHalfSize - hand.rectTransform().pivot() * handSize;
    hint.reach = Rect::FromMinMax(glm::min(-dragHintSize / 2.f, handLow), dragHintSize / 2.f);
    hint.places = DragHintPlaces();
    hint.ceiling = topBarLine + 250;  // Below the menu's hint text, and the level's name.
}

void AddLevelNameId(Node& area) {
    Image& tag = Pill(area, Top(topBarLine + 116), {280, 76}, palette::ivory);
    auto& name = tag.node().Add<LevelNameID>();
    name._icon = Icon(tag, "", Left(30), 104);
    name._text = Caption(tag, "", Right(104), 46, 160);
}

// Discs are stacked from back to front: 112, 92 and 80 across leave a rim of 10 and an ivory band
// of 6 around the fill. The hub comes last, to cover the root of the hand.
LevelTimerClock& AddClock(Node& timer, Spot spot) {
    const auto disc = [](Parent parent, Spot at, float size, Color color) -> Image& {
        Image& image = Picture(parent, "controls/circle", at, Vec2(size));
        image.color = color;
        return image;
    };
    Image& rim = disc(timer, spot, 112, palette::pink.lip);
    disc(rim, {}, 92, palette::ivory);

    auto& clock = rim.node().Add<LevelTimerClock>();
    clock.fillImage = disc(rim, {}, 80, palette::pink.face);
    clock.fillImage->type = ImageType::Filled;
    clock.fillImage->fillMethod = FillMethod::Clockwise;
    // An empty box at the centre, so that turning it swings the hand. The bar inside is 40 long
    // and set 18 up, so it runs from 2 behind the centre to 38 in front.
    clock.arrow = Box(rim, "Hand");
    Rounded(*clock.arrow, Center(0, 18), {8, 40}, palette::cocoa).type = ImageType::Simple;
    disc(rim, {}, 18, palette::cocoa);
    return clock;
}

void AddTimer(Node& area) {
    Node& node = Picture(area, "controls/counter", TopRight(152, topBarLine)).node();
    node.name = "Timer";
    auto& timer = node.Add<LevelTimerView>();
    timer.clock = AddClock(node, Left(26, 8));

    Node& time = Box(node, "Time", Right(100, 17));
    timer.timeParent = time;
    timer.minutesText = Caption(time, "00", Center(-37), 48, 64);
    timer.dots = Caption(time, ":", Center(0, 3), 48, 24);
    timer.secondsText = Caption(time, "00", Center(37), 48, 64);

    Pill(node, Right(100, -17), {130, 10}, palette::sand);
    // Same spot and size as the sand pill before it, which shows as the track where this one is
    // not filled.
    timer.progressImage = Pill(node, Right(100, -17), {130, 10}, palette::pink.face);
    timer.progressImage->type = ImageType::Filled;
}

void AddTighteningIndicators(Node& area) {
    Node& node = Box(area, "TighteningIndicators", TopRight(200, 320));
    // Gives back the lamp and its caption. The first row needs only the lamp, as its words are
    // fixed; the second hands over both.
    const auto lamp = [&](float y, std::string caption) -> std::pair<Image&, Label&> {
        Image& row = Pill(node, Center(0, y), {300, 64}, palette::ivory);
        return {Picture(row, "controls/circle", Left(34), Vec2(44)),
                Caption(row, std::move(caption), Right(124), 34, 200)};
    };
    auto& indicators = node.Add<DebugStianunie>();
    indicators.stianunieIndicator = lamp(0, "Tightening").first;
    const auto [timerLamp, timerText] = lamp(-76, "");
    indicators.onesStarTimerIndicator = timerLamp;
    indicators.onesStarTimerText = timerText;
}

}  // namespace

void BuildLevelScreen(Node& screen) {
    AddBonusBorders(screen);
    AddDragHint(screen);

    Node& playing = Sheet(screen, "Playing");
    // The view sits on the screen and not on the sheet it shows, so hiding the sheet does not
    // switch the view off.
    screen.Add<BrovaCoreGameView>().shownParent = playing;
    Node& area = FreeArea(playing);
    Plate(area, Top(topBarLine)).node().Add<LevelTitle>();
    AddLevelNameId(area);
    AddTimer(area);
    AddTighteningIndicators(area);
    AddLevelButtons(area);
    AddColorOffer(playing);

    // The game never writes this label; floating texts are played under it.
    Sheet(screen, "FloatingTexts").Add<LevelBasedView>();
}

}  // namespace Brova::Content
