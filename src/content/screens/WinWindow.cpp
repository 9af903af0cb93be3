/*
 * Builds the win window and wires its parts into the fields of BrovaWinLevelWindow. A fitted card
 * holds the panel, the ribbon and the stars; the panel holds a stage with toy and reward, and the
 * buttons on a sheet of their own. That split lets Encore watch the buttons and, once they have
 * been shown and hidden again, move and enlarge the stage alone. The buttons must therefore be
 * built before Encore is given their node.
 */
#include "content/prizes/Prizes.h"
#include "content/screens/ToyPortrait.h"
#include "content/screens/WindowBuilders.h"
#include "content/ui/Pieces.h"
#include "engine/core/Time.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/WinActiveRV.h"
#include "rewards/gifts/GiftProgression.h"
#include "toolkit/UI/tweens/LoopingTweens.h"

namespace Brova::Content {
namespace {

constexpr float panelHeight = 1360;
// The difference from panelHeight, 360, is the strip above the panel, and the ribbon and the
// difficulty chips are placed by it.
constexpr float cardHeight = 1720;  // The panel, and the stars above it.
constexpr float rewardLine = 590;   // From the panel's bottom.

/// Brings the toy and its reward into the room that the buttons leave when the payout begins.
class Encore : public Component {
public:
    // Read unchecked on each frame, so it has to be set right after the component is added.
    Ref<Node> buttons;

protected:
    void OnEnable() override {
        // Starting over on each enabling puts the stage back in its first pose, so a window shown
        // again does not keep the end of the last payout.
        buttonsSeen_ = false;
        progress_ = 0;
        Pose();
    }

    void OnFrame() override {
        // Inactive buttons alone are no cue, since they may not have appeared yet. The move waits
        // until they have been active once and are inactive again.
        buttonsSeen_ |= buttons->active();
        if (!buttonsSeen_ || buttons->active() || progress_ >= 1) return;
        // The whole move takes 0.45 seconds: a frame of 0.09 seconds adds 0.2. The clamp ends it
        // at exactly 1, after which the check above skips the work.
        progress_ = Clamp01(progress_ + Time::realDeltaTime() / 0.45f);
        Pose();
    }

private:
    void Pose() {
        const float share = Eased(Ease::OutCubic, progress_);
        // Halfway through, at progress 0.5, the cubic easing already gives 0.875, so the stage is
        // about 219 lower and 1.12 times its size.
        RectOf(node()).setAnchoredPosition({0, -250 * share});
        node().setLocalScale(1 + 0.14f * share);
    }

    bool buttonsSeen_ = false;
    float progress_ = 0;
};

StarView& AddStar(Node& stars, Spot spot, float size, float tilt) {
    // The empty star is the slot itself. Sparks and full star are its children and so share its
    // tilt.
    Node& slot = Icon(stars, "star-empty", spot, size).node();
    slot.setLocalEuler({0, 0, tilt});
    auto& star = slot.Add<StarView>();

    ParticleEmitter& sparks = Particles(slot, {}, {"sparkle", "star"});
    sparks.bursts = {{0, 14}};
    sparks.radius = size / 3;
    sparks.speed = {500, 950};
    sparks.limitVelocity = true;
    sparks.lifetime = {0.4f, 0.8f};
    sparks.size = {28, 60};
    sparks.colors = {palette::sun, Color::white};
    star.particles = sparks.node();

    star.starParent = Icon(slot, "star", {}, size).node();
    FadeIn(*star.starParent);
    return star;
}

void AddStars(BrovaWinLevelWindow& window, Node& card) {
    Node& stars = Box(card, "Stars", Top(140));
    window.starsParent = stars;
    // Listed from left to right. The outer stars are smaller, 76 lower and tilted 14 degrees in
    // opposite directions.
    window.stars = {AddStar(stars, Center(-246, -76), 216, 14), AddStar(stars, {}, 280, 0),
                    AddStar(stars, Center(246, -76), 216, -14)};
}

GainedRewardView& AddReward(Node& panel) {
    Label& amount = CoinAmount(panel, Bottom(rewardLine));
    // The animations work on the amount's parent, so that the whole row moves and not the number
    // alone.
    Node& row = *amount.node().parent();
    PopIn(row, 0.25f);

    auto& swell = row.Add<TweenScale>();
    swell.tgt = row;
    swell.tgtScale = 1.3f;
    swell.duration = 0.5f;

    auto& reward = row.Add<GainedRewardView>();
    reward.rewardText = amount;
    reward.tween = swell;
    return reward;
}

void AddSegments(Node& track) {
    // From left to right, the multipliers rise to 5 in the middle and fall again in mirror order.
    const std::pair<int, Tone> segments[] = {{2, palette::blue},
                                             {3, palette::plum},
                                             {5, palette::pink},
                                             {3, palette::plum},
                                             {2, palette::blue}};
    for (int i = 0; const auto& [multiplier, tone] : segments) {
        // The end pieces have pictures of their own. This has to be worked out before the
        // placement below raises i. The middles fall at 70, 210, 350, 490 and 630, which fills the
        // 700 wide track.
        const char* end = i == 0 ? "-left" : i + 1 == std::ssize(segments) ? "-right" : "";
        Image& image = Picture(track, std::string("controls/multiplier-segment") + end,
                               Left(140 * (float(i++) + 0.5f)));
        auto& segment = image.node().Add<WinMultiplierRect>();
        segment._image = image;
        segment._color = tone.face;
        segment._activeColor = palette::sun;
        segment._multiplierText = Title(image, "", Center(0, 3), 48, tone.lip, 110);
        // The setters come last, when the image, the colours and the text label are in place.
        segment.SetColor(tone.face);
        segment.setMultiplier(multiplier);
    }
}

// Its two texts change all the time, so each has a place of its own.
Button& AddClaimButton(BrovaWinLevelWindow& window, Node& bar) {
    const Color lip = palette::green.lip;
    Button& button = BlankButton(bar, "Claim", palette::green, Center(0, -186), ButtonShape::Long);
    Breathe(button, 0.025f);
    Icon(button, "video", Left(92, 14), 88);
    // Measured from the button's left edge, the parts lie side by side: video icon 48 to 136, this
    // text 149 to 411, coin 428 to 496, coin amount 504 to 628. Widening one means moving its
    // neighbours.
    window._multiplierText = Title(button, "", Left(280, 12), 58, lip, 262);
    Icon(button, "coin", Left(462, 12), 68);
    window._additionalCoinsText = Title(button, "", Left(566, 12), 58, lip, 124);
    return button;
}

void AddMultiplierBar(BrovaWinLevelWindow& window, Node& buttons) {
    Node& node = Box(buttons, "MultiplierBar", Bottom(462));
    PopIn(node);
    auto& bar = node.Add<WinActiveRV>();

    Node& track = Box(node, "Segments", Center(0, 4), {700, 88});
    AddSegments(track);
    Picture(node, "controls/multiplier-frame");
    // The bounds are 620 wide against the track's 700, so they end 40 short of it on either side.
    bar._arrowBounds = RectOf(Box(node, "ArrowBounds", {}, {620, 0}));
    bar._arrow = Picture(node, "controls/multiplier-arrow", Center(0, -60)).rectTransform();
    bar._button = AddClaimButton(window, node);

    window._activeRv = bar;
    // The bar and the window refer to the same claim button.
    window.x5Button = bar._button;
}

void AddButtons(BrovaWinLevelWindow& window, Node& panel) {
    Node& buttons = Sheet(panel, "Buttons");
    window.buttonsParent = buttons;
    AddMultiplierBar(window, buttons);

    // The two round buttons stand 300 to either side of the reward and 4 above its line, so the
    // amount shows between them.
    window.restartButton =
        IconButton(buttons, "Replay", "restart", palette::blue, Bottom(rewardLine + 4, -300));
    PopIn(*window.restartButton, 0.1f);
    window.leaderboardButton =
        IconButton(buttons, "Leaderboard", "trophy", palette::gold, Bottom(rewardLine + 4, 300));
    PopIn(*window.leaderboardButton, 0.1f);

    // Both quiet buttons take this one line, so they would overlap if shown together.
    const Spot lastLine = Bottom(140);
    window.noThanksButton = QuietButton(buttons, "No thanks", lastLine);
    window.noBonusButton = QuietButton(buttons, "Just take", lastLine);
    // The coin and the amount are added under the label's own parent, so that they join the words
    // "Just take".
    Node& words = *LabelOf(*window.noBonusButton).node().parent();
    Icon(words, "coin", {}, 56);
    window._noBonusText = Caption(words, "", {}, 48);
}

}  // namespace

void BuildWinWindow(Node& windows) {
    auto& window = AddWindow<BrovaWinLevelWindow>(windows, "WinWindow");
    FadeIn(Backdrop(window, "win"));
    Confetti(window);

    // The window lifts this by the banner's height, and that is the place it is designed for.
    Node& room = Sheet(SafeArea(window), "Room");
    RectOf(room).Stretch({0, 8}, {0, bannerHeight + 76});
    window._bottomSection = RectOf(room);
    Node& card = FittedBox(room, {1048, cardHeight});
    PopIn(card);

    // The spot is the panel's middle, so half its height sets its lower edge on the card's bottom.
    Node& panel = Panel(card, Bottom(panelHeight / 2), panelHeight);
    // Whatever should move with Encore belongs on this sheet. The ribbon, stars and buttons are
    // kept off it and stay where they are.
    Node& stage = Sheet(panel, "Stage");
    const Spot toy = Top(416);
    Sunburst(stage, toy, 740);
    Twinkles(stage, toy, {660, 480});
    ToyPortrait::Create(stage, toy, {720, 570});
    window.rewardView = AddReward(stage);

    // This is 400 from the card's top, or 40 below the panel's upper edge. The chips follow 36
    // lower.
    window.shownTextLabel = Ribbon(card, Top(cardHeight - panelHeight + 40));
    window._difficultyLabel = DifficultyChips(card, Top(cardHeight - panelHeight + 76));
    AddStars(window, card);
    AddButtons(window, panel);
    // AddButtons has filled buttonsParent by now. Placed any earlier, this would copy an empty
    // reference.
    stage.Add<Encore>().buttons = window.buttonsParent;
    window._multiplierFadeText = FloatingText(panel, Bottom(170), 130, palette::pink);
    window._giftProgression = AddGiftPanel(panel);
}

}  // namespace Brova::Content
