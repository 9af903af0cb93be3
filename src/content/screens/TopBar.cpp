/*
 * Builds the corner buttons, the coin counter and the burst of coins that ends at the counter. The
 * counter comes first, because the burst takes its target from the counter's icon and reports
 * disposed coins to the counter's view. Buttons and counter keep to the safe area, while the burst
 * belongs to the whole screen.
 */
#include "content/screens/TopBar.h"

#include "content/screens/WindowBuilders.h"
#include "content/ui/Pieces.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "game/money/BrovaMoneyView.h"
#include "sewing/buttons/CornerButtons.h"
#include "toolkit/UI/tweens/LoopingTweens.h"
#include "toolkit/UI/windows/OpenWindowButton.h"

namespace Brova::Content {
namespace {

void AddCornerButtons(Node& bar) {
    // Settings and Home are built on this one spot, so they overlap unless one of them is hidden.
    const Spot corner = TopLeft(92, topBarLine);
    Node& settings = IconButton(bar, "Settings", "settings", palette::blue, corner).node();
    settings.Add<BrovaSettingsButton>();
    // Uses the same constant that names the window when it is built, so button and window cannot
    // drift apart.
    settings.Add<OpenWindowButton>().windowName = settingsWindowName;

    Button& home = IconButton(bar, "Home", "home", palette::blue, corner);
    home.node().Add<BrovaHomeButton>()._button = home;
}

BrovaMoneyView& AddCoinCounter(Node& bar) {
    Label& amount = Counter(bar, TopRight(152, topBarLine));
    Node& counter = *amount.node().parent();
    counter.name = "CoinCounter";

    // The result is dereferenced unchecked, so the counter must have a child called "Icon".
    Node& coin = *counter.FindChild("Icon");
    auto& bump = coin.Add<TweenScale>();
    bump.tgt = coin;
    bump.tgtScale = 1.25f;
    bump.duration = 0.12f;

    auto& view = counter.Add<BrovaMoneyView>();
    view.money = amount;
    view.moneyIcoTween = bump;
    view.dollarSign = false;
    return view;
}

ParticleEmitter& AddSalute(Node& burst) {
    ParticleEmitter& salute = Particles(burst, {}, {"sparkle", "star", "dot"});
    salute.bursts = {{0, 36}};
    salute.speed = {500, 1900};
    salute.limitVelocity = true;
    salute.gravity = {0, -300, 0};
    salute.lifetime = {0.6f, 1.1f};
    salute.size = {30, 76};
    salute.spin = {-200, 200};
    salute.colors = {palette::sun, palette::gold.face, Color::white};
    salute.node().SetActive(false);
    return salute;
}

void AddCoinBurst(Node& screen, BrovaMoneyView& counter) {
    Node& node = Box(screen, "CoinBurst", Center(0, -160));
    DrawOnLayer(node, layers::coins);
    auto& burst = node.Add<BrovaMoneySoakEffect>();
    burst.maxExplosionRadius = 440;  // Within the screen's width.
    burst._salute = AddSalute(node);
    burst._coinPrefab = Icon(node, "coin", {}, 100).node();
    // The prefab is a real child of the burst, so it is hidden to keep it from showing as a stray
    // coin.
    burst._coinPrefab->SetActive(false);
    // Needs moneyIcoTween, which AddCoinCounter has set by now.
    burst._targetTransform = counter.moneyIcoTween->node();
    burst.CoinDisposed.Bind(counter, &BrovaMoneyView::Bump);
}

}  // namespace

void BuildTopBar(Node& screen) {
    Node& bar = SafeArea(screen);
    AddCornerButtons(bar);
    AddCoinBurst(screen, AddCoinCounter(bar));
}

}  // namespace Brova::Content
