/*
 * Builds three windows that present a skin: one offers a thread the player can afford, one shows a
 * hand won as a jackpot, and one shows a quest's thread. All share the prize picture with its rays
 * and twinkles, whose image starts empty and is kept in the window's _skinImage.
 */
#include "content/skins/SkinWindows.h"
#include "content/ui/Pieces.h"
#include "rewards/reveal/NewSkinWindow.h"
#include "rewards/reveal/SkinOwnedWindows.h"

namespace Brova::Content {
namespace {

// The rays, the twinkles, the prize and the burst all centre here, so they move together.
const Spot prizeSpot = Top(460);

// Rays and twinkles are added first and so lie behind the prize. The holder sways and not the icon
// itself.
Image& AddPrize(Node& panel) {
    Sunburst(panel, prizeSpot, 760);
    Twinkles(panel, prizeSpot, {640, 460});
    Node& holder = Box(panel, "Prize", prizeSpot);
    Sway(holder, 4, 3);
    return Icon(holder, "", {}, 460);
}

// For windows derived from SkinRevealWindow, which also have a burst; NewSkinWindow calls AddPrize
// alone.
void AddReveal(SkinRevealWindow& window, Node& panel) {
    window._skinImage = AddPrize(panel);
    window._explosion = PrizeBurst(panel, prizeSpot).node();
}

void BuildNewSkinWindow(Node& windows) {
    auto& window = AddWindow<NewSkinWindow>(windows, "NewSkinWindow");
    Node& panel = Dialog(window, "New thread!", 1140, palette::plum).panel;
    window._skinImage = AddPrize(panel);
    Caption(panel, "You have enough coins for it", Bottom(350), 48, 740);
    window._tryButton = TextButton(panel, "Try it", palette::green, Bottom(200));
}

void BuildJackpotWindow(Node& windows) {
    auto& window = AddWindow<NewSkinOwnedWindow>(windows, "NewSkinOwnedWindow");
    Node& panel = Dialog(window, "Jackpot!", 1140, palette::gold).panel;
    AddReveal(window, panel);
    Caption(panel, "A new hand is yours", Bottom(350), 48, 740);
    window._wowButton = TextButton(panel, "Wow!", palette::green, Bottom(200));
    PopIn(*window._wowButton);
    Confetti(window);
}

// The panel is 100 taller than the other two, as it stacks a caption at 450, a video button at 300
// and a refusal at 150.
void BuildQuestWindow(Node& windows) {
    auto& window = AddWindow<NewQuestSkinOwnedWindow>(windows, "QuestRewardWindow");
    Node& panel = Dialog(window, "Quest complete!", 1240, palette::plum).panel;
    AddReveal(window, panel);
    window._descriptionText = Caption(panel, "", Bottom(450), 48, 740);
    window._getButton = VideoButton(panel, "Get thread", Bottom(300));
    PopIn(*window._getButton);
    window._noThanksButton = QuietButton(panel, "No thanks", Bottom(150));
    Confetti(window);
}

}  // namespace

void BuildSkinRewardWindows(Node& windows) {
    BuildNewSkinWindow(windows);
    BuildJackpotWindow(windows);
    BuildQuestWindow(windows);
}

}  // namespace Brova::Content
