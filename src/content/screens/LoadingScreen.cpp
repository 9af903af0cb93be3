#include "content/screens/Screens.h"
#include "content/ui/Pieces.h"
#include "engine/render/Texture.h"
#include "game/loading/Loader.h"

namespace Brova::Content {
namespace {

constexpr std::string_view background = "loading";
constexpr std::string_view logo = "logo";

}  // namespace

void PrefetchLoadingScreen(int screenWidth) {
    const std::string pictures[] = {fmt::format("ui/backgrounds/{}.webp", background),
                                    fmt::format("ui/{}.webp", logo)};
    PrefetchPictures(pictures, screenWidth);
}

Loader& BuildLoadingScreen(Node& holder) {
    Node& screen = Canvas::Create("LoadingScreen", layers::loading, &holder).node();
    Image& backdrop = Backdrop(screen, background);
    // The loader lets taps through the picture as it fades; the sheet must not hold them up.
    backdrop.node().parent()->Get<HitArea>().raycastTarget = false;
    backdrop.raycastTarget = true;

    Node& front = Sheet(screen, "Loader");
    auto& blink = front.Add<LoaderAnim>();
    auto& loader = front.Add<Loader>();
    loader.bgImage = backdrop;

    Bob(Picture(front, logo, Center(0, 250)), 10, 3);
    Title(front, "Mend them with love", Center(0, -50), 60, palette::deepTeal);

    Image& fill = ProgressBar(front, Center(0, -400), 720, palette::gold);
    loader.progressBar = fill.node().parent()->Add<LoadingProgressBar>();
    loader.progressBar->fillImage = fill;
    blink.loadingText = Title(front, "Loading...", Center(0, -500), 50, palette::deepTeal);
    return loader;
}

}  // namespace Brova::Content
