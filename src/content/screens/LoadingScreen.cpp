#include "content/screens/Screens.h"
#include "content/ui/Pieces.h"
#include "game/loading/Loader.h"

namespace Brova::Content {

Loader& BuildLoadingScreen(Node& holder) {
    Node& screen = Canvas::Create("LoadingScreen", layers::loading, &holder).node();
    Image& background = Backdrop(screen, "loading");
    // The loader lets taps through the picture as it fades; the sheet must not hold them up.
    background.node().parent()->Get<HitArea>().raycastTarget = false;
    background.raycastTarget = true;

    Node& front = Sheet(screen, "Loader");
    auto& blink = front.Add<LoaderAnim>();
    auto& loader = front.Add<Loader>();
    loader.bgImage = background;

    Bob(Picture(front, "logo", Center(0, 250)), 10, 3);
    Title(front, "Mend them with love", Center(0, -50), 60, palette::deepTeal);

    Image& fill = ProgressBar(front, Center(0, -400), 720, palette::gold);
    loader.progressBar = fill.node().parent()->Add<LoadingProgressBar>();
    loader.progressBar->fillImage = fill;
    blink.loadingText = Title(front, "Loading...", Center(0, -500), 50, palette::deepTeal);
    return loader;
}

}  // namespace Brova::Content
