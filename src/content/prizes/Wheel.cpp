/*
 * Builds the wheel's window and the menu button for it. The wheel is stacked in the order its
 * parts are added: the disc with the prizes on it, then the rim, the lamps, the hub and the
 * pointer. `Roulette`, `RouletteRewards` and the window get references to these nodes and to the
 * prize templates, and the spin itself is left to them. The pointer's lean is worked out here,
 * from the disc's angle alone.
 */
#include "content/prizes/Prizes.h"
#include "content/skins/SkinCatalog.h"
#include "content/ui/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "rewards/roulette/BrovaRouletteWindow.h"
#include "rewards/roulette/RouletteButton.h"
#include "rewards/roulette/RouletteLights.h"

namespace Brova::Content {
namespace {

constexpr float iconRadius = 180;

// Five of these and the jackpot match the six seams, 60 degrees apart, that `Flapper` reckons
// with.
struct CoinPrize {
    int coins;
    std::string_view icon;
    float iconSize;
    Color outline;  // A deep shade of its segment.
};

// A free spin stops on the first four, and is worth about three levels.
constexpr CoinPrize coinPrizes[] = {
    {100, "coin-stack", 120, palette::blue.lip}, {50, "coin", 96, palette::pink.lip},
    {250, "coin-pile", 146, palette::green.lip}, {150, "coin-stack", 130, palette::plum.lip},
    {500, "coin-pile", 160, palette::deepTeal},
};

/// A hidden template, laid out for the segment at the top.
template <class View>
View& AddPrize(Node& templates, std::string_view icon, float iconSize, float textSize,
               Color outline) {
    // The item's origin stands for the hub, and its parts lie straight above it at distances of
    // 180 to 288, so turning the item about that origin carries them round the disc together.
    auto& item = Box(templates, "Prize").Add<View>();
    item._effectImage = Picture(item, "controls/glow", Center(0, iconRadius + 40), Vec2(320));
    item._icon = Icon(item, icon, Center(0, iconRadius), iconSize);
    item._text = Title(item, "", Center(0, 288), textSize, outline, 260);
    return item;
}

RouletteRewards& AddPrizes(Node& wheel, Roulette& roulette) {
    auto& rewards = wheel.Add<RouletteRewards>();
    rewards._roulette = roulette;
    // A child of the rotator, so that the prizes turn with the disc.
    rewards._itemsParent = Box(*roulette._rotator, "Prizes");

    Node& templates = Box(wheel, "Templates");
    templates.SetActive(false);
    for (const CoinPrize& prize : coinPrizes) {
        auto& item = AddPrize<RouletteItemView_Coins>(templates, prize.icon, prize.iconSize, 72,
                                                      prize.outline);
        item.count = prize.coins;
        rewards._itemsPrefabs.emplace_back(item);
    }

    auto& jackpot =
        AddPrize<RouletteItemView_JackpotSkin>(templates, "", 118, 52, palette::pink.lip);
    jackpot.SetText("JACKPOT");
    // A golden hand would be lost on the golden segment.
    Image& setting = Picture(jackpot, "controls/circle", Center(0, iconRadius), Vec2(146));
    setting.color = palette::plum.lip;
    // Moves the plate behind the glow and the icon, which were added before it and would otherwise
    // be covered.
    setting.node().setSiblingIndex(0);
    jackpot._skins = SkinsLockedBy(SkinLockType::Roulette);
    rewards._jackpotPrefab = jackpot;
    return rewards;
}

void AddLamps(Node& wheel, Roulette& roulette) {
    constexpr int lamps = 12;
    auto& lights = wheel.Add<RouletteLights>();
    lights._roulette = roulette;
    for (int i = 0; i < lamps; ++i) {
        // The half step sets the lamps 15, 45, 75 degrees and so on from the top, which leaves the
        // top itself free for the pointer.
        const Vec2 place = Rotated({0, 406}, -360.f * (float(i) + 0.5f) / lamps);
        Image& bulb = Picture(wheel, "wheel/lamp-off", Center(place.x, place.y));
        auto& lamp = bulb.node().Add<RouletteLamp>();
        lamp._glow = Picture(bulb, "wheel/lamp-on", {}, Vec2(124));
        lights._lights.emplace_back(lamp);
    }
}

/// Is pushed aside by each seam that passes under it, and snaps back.
class Flapper : public Component {
public:
    Ref<Node> disc;

protected:
    void OnLateFrame() override {
        constexpr float reach = 7;  // Degrees of the disc.
        // A seam is under the pointer when the disc stands at 30 degrees, or any multiple of 60
        // from there. As the angle falls from 37 to 30, `toSeam` goes from 7 to 0 and the push
        // grows from 0 to 24, with 12 at 33.5. Just below 30, `toSeam` wraps to nearly 60 and the
        // push is gone.
        const float toSeam = Repeat(disc->localEuler().z + 30, 60);
        const float push = 24 * Clamp01(1 - toSeam / reach);
        // The lean follows a growing push at once but falls back at no more than 240 degrees a
        // second, so a full 24 takes 0.1 s to settle.
        lean_ = std::max(push, lean_ - 240 * Time::deltaTime());
        node().setLocalRotation(FromAngleZ(lean_));
    }

private:
    float lean_ = 0;
};

void AddWheel(BrovaRouletteWindow& window, Node& wheel) {
    PopIn(wheel);
    auto& roulette = wheel.Add<Roulette>();
    // Must be set before `AddPrizes` is called, since that hangs the prizes on the rotator.
    roulette._rotator = Picture(wheel, "wheel/disc").node();
    window._roulette = roulette;
    window._rouletteRewards = AddPrizes(wheel, roulette);

    Picture(wheel, "wheel/rim");
    AddLamps(wheel, roulette);
    Picture(wheel, "wheel/hub");
    Image& pointer = Picture(wheel, "wheel/pointer", Center(0, 432));
    // `Flapper` turns this node, and a turn goes about the pivot, so the pivot is put where the
    // sprite marks it.
    pointer.rectTransform().setPivot(pointer.sprite->pivot);
    pointer.node().Add<Flapper>().disc = roulette._rotator;
}

void AddButtons(BrovaRouletteWindow& window, Node& card) {
    const Spot spin = Bottom(226);
    window._freeSpinButton =
        TextButton(card, "Free spin", palette::green, spin, "wheel", ButtonShape::Long);
    Breathe(*window._freeSpinButton, 0.025f);
    // Stands exactly where the free spin's button does, so the window has to show one or the
    // other.
    window._spinButton = VideoButton(card, "Spin", spin);

    window._timerText = Title(card, "", Bottom(368), 50, palette::shadow, 800);
    window._timerText->color = palette::sun;

    window._noThanks = QuietButton(card, "No thanks", Bottom(70));
    LabelOf(*window._noThanks).color = palette::ivory;
}

}  // namespace

void BuildWheelWindow(Node& windows) {
    auto& window = AddWindow<BrovaRouletteWindow>(windows, "WheelWindow");
    FadeIn(Backdrop(window, "win"));

    Node& room = Sheet(FreeArea(window), "Room");
    RectOf(room).Stretch({0, 0}, {0, topBarLine + 70});
    Node& card = FittedBox(room, {1048, 1620});

    const Spot hub = Bottom(890);
    Sunburst(card, hub, 1500, Color::FromHex(0xFF9BD2, 0.36f));
    Twinkles(card, hub, {1040, 1000});
    PopIn(*Ribbon(card, Top(140), "Lucky Wheel").node().parent(), 0.1f);
    AddWheel(window, Box(card, "Disc and rim", hub));
    AddButtons(window, card);
}

Button& AddWheelEntry(Parent area, Spot spot) {
    Button& button = BlankButton(area, "Wheel", palette::plum, spot, ButtonShape::Square);
    PopIn(button, 0.2f);

    const Spot face = FaceCenter(ButtonShape::Square);
    Image& disc = Picture(button, "wheel/disc", face, Vec2(122));
    Picture(button, "wheel/rim", face, Vec2(144));
    Picture(button, "wheel/hub", face, Vec2(38));
    Spin(disc, -120);

    auto& badge = button.node().Add<RouletteButton>();
    // Comes after `Spin`, which sets the disc turning, because the disc must have its animator by
    // now.
    badge._rotationScript = disc.node().Get<Animator>();
    Image& tag = Pill(button, Top(-12), {196, 56}, palette::plum.lip);
    // The smaller pill leaves a rim of the larger one: (196 - 188) / 2 = 4 at the sides and, with
    // the shift up by 1, 4 above and 6 below.
    Pill(tag, Center(0, 1), {188, 46}, palette::ivory);
    badge._timerText = Caption(tag, "", Center(0, 2), 34, 164);
    // In the same place as the timer's text, so the tag has room for one of the two at a time.
    badge._freeText = Caption(tag, "FREE!", Center(0, 2), 38, 164);
    badge._freeText->color = palette::green.lip;
    badge._freeText->paint.weight = 0.03f;
    Breathe(*badge._freeText, 0.12f, 0.9f);
    return button;
}

}  // namespace Brova::Content
