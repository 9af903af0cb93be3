/*
 * Builds the carousel's nodes and hands them to ClientLevelSystem, which BuildChooser creates
 * first and the helpers then fill in. Frames, dots and buttons are made once, and of the code here
 * only PageDot works per frame. The previews come last, from the BrovaLevelsView found under the
 * holder, so that view must exist before the chooser is built.
 */
#include "content/chooser/Chooser.h"

#include <algorithm>

#include "content/chooser/Previews.h"
#include "content/levels/Depths.h"
#include "content/ui/Pieces.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsView.h"

namespace Brova::Content {
namespace {

// Halfway between the two layers. The division is of integers, so they must differ by at least 2
// for this one to lie strictly between them.
constexpr int chooserLayer = (layers::level + layers::windows) / 2;
// Rays, twinkles, frames, dots and the arrow all add this to their height, so they move together
// when it changes.
constexpr float frameLift = 40;

/// Lit while its place in the offer is the centred one.
class PageDot : public Component {
public:
    explicit PageDot(int place) : place_(place) {}

protected:
    void OnLateFrame() override {
        // The dot asks for the index each frame and is not told of changes, so it needs a living
        // ClientLevelSystem for as long as it is shown.
        const bool lit = ClientLevelSystem::instance->activeLevelIndex == place_;
        node().Get<Image>().color = lit ? palette::sun : palette::ivory.WithAlpha(0.3f);
    }

private:
    int place_;
};

ClientLevelSystemFrameLinker& AddFrame(Node& carousel, Spot spot) {
    Node& node = Box(carousel, "Frame", spot);
    auto& frame = node.Add<ClientLevelSystemFrameLinker>();
    // The group sits on the node that holds picture, border and reward, so one alpha fades them
    // together.
    frame.canvasGroup = node.Add<InputGroup>();
    frame.preview = Picture(node, "", Center(0, 86), {640, 800});
    frame.frame = Picture(node, "controls/preview-frame");
    frame.rewardText = CoinAmount(node, Center(0, -400), "", 92);
    return frame;
}

void AddCarousel(ClientLevelSystem& chooser, Node& area) {
    Node& carousel = FittedBox(area, {1080, 1640});
    Sunburst(carousel, Center(0, frameLift), 1500, palette::pink.face.WithAlpha(0.6f));
    Twinkles(carousel, Center(0, frameLift), {1020, 1300});

    for (int place = 0; place < 3; ++place) {
        // The places lie at -860, 0 and 860. A preview is 640 wide, so a side one begins at 860 -
        // 320 = 540, just where the carousel's 1080 end.
        const Spot spot = Center(float(place - 1) * 860, frameLift);
        // Place and frame are siblings at the same spot, so a frame that moves leaves its place
        // where it was.
        chooser.gameContainers[place] = Box(carousel, "Place", spot);
        chooser.gamePreviews[place] = AddFrame(carousel, spot);
        // Only the middle frame can be seen at first.
        chooser.gamePreviews[place]->canvasGroup->alpha = place == 1 ? 1 : 0;
    }

    Node& dots = Row(carousel, Center(0, frameLift - 600), 28);
    for (int place = 0; place < ClientLevelSystem::offerSize; ++place) {
        Picture(dots, "controls/page-dot").node().Add<PageDot>(place);
    }
    chooser.nextButton = IconButton(carousel, "Next toy", "arrow-right", palette::blue,
                                    Center(422, frameLift + 60), ButtonShape::Square);
    PopIn(*chooser.nextButton, 0.1f);
}

void AddPlayButton(ClientLevelSystem& chooser, Node& area) {
    Button& button = TextButton(area, "Play", palette::green, Bottom(122));
    button.node().name = "Play toy";
    chooser.adIcon = Icon(*LabelOf(button).node().parent(), "video", {}, 88);
    // The icon joins the row that holds the label, where it would come after the text; index 0
    // puts it in front.
    chooser.adIcon->node().setSiblingIndex(0);
    chooser.playButton = button;
    PopIn(button, 0.15f);
    Breathe(button);
}

}  // namespace

void BuildChooser(Node& holder) {
    Node& node = holder.AddChild("Chooser");
    auto& chooser = node.Add<ClientLevelSystem>();
    chooser.moveDuration = 0.45f;
    chooser.appearDuration = 0.4f;
    chooser.disappearEase = Ease::InQuad;

    // There is no level to bring one, and effects over the UI need it.
    chooser.camera = node.AddChild("Camera").Add<Camera>();
    chooser.camera->node().setLocalPosition({0, 0, depth::camera});

    Canvas& canvas = Canvas::Create("Carousel", chooserLayer, &node);
    Backdrop(canvas, "win");
    Node& area = FreeArea(canvas);
    AddCarousel(chooser, area);
    AddPlayButton(chooser, area);

    const auto& levels = *Ref(holder.FindInChildren<BrovaLevelsView>());
    // Previews are appended with the regular levels first and the special ones after them, in the
    // order of the name lists.
    for (const auto& names : {levels.GetRegularLevelNames(), levels.GetSpecialLevelNames()}) {
        std::ranges::transform(names, std::back_inserter(chooser.levelPreviews), LoadLevelPreview);
    }
}

}  // namespace Brova::Content
