/*
 * Draws the loading screen and fetches early what it needs. The prefetch and the build share the
 * names and texts above them, so a change to one reaches both. The builder returns the loader with
 * its picture and progress bar set, but leaves the remote settings for the caller to fill in.
 */
#include "content/screens/Screens.h"
#include "content/ui/Pieces.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "game/loading/Loader.h"

namespace Brova::Content {
namespace {

constexpr std::string_view background = "loading";
constexpr std::string_view logo = "logo";
constexpr std::string_view slogan = "Mend them with love";
constexpr std::string_view loading = "Loading...";

}  // namespace

void PrefetchLoadingScreen(int screenWidth) {
    const std::string pictures[] = {fmt::format("ui/backgrounds/{}.webp", background),
                                    fmt::format("ui/{}.webp", logo)};
    PrefetchPictures(pictures, screenWidth);
    std::u32string glyphs;
    // Widens the text byte by byte, which is right only for ASCII. A letter beyond it would ask
    // for the wrong glyphs.
    for (const std::string_view text : {slogan, loading}) glyphs.append(text.begin(), text.end());
    Font::Default()->Prefetch(glyphs);
}

Loader& BuildLoadingScreen(Node& holder) {
    // What the game writes, drawn while it loads, so that no later screen waits for its glyphs.
    std::u32string glyphs;
    // The 95 printable ASCII characters, from space to tilde.
    for (char32_t character = U' '; character <= U'~'; ++character) glyphs += character;
    Font::Default()->Prefetch(glyphs);

    Node& screen = Canvas::Create("LoadingScreen", layers::loading, &holder).node();
    Image& backdrop = Backdrop(screen, background);
    // The loader lets taps through the picture as it fades; the sheet must not hold them up.
    backdrop.node().parent()->Get<HitArea>().raycastTarget = false;
    // The picture takes the taps in place of its sheet, so the loader has one target to switch
    // off.
    backdrop.raycastTarget = true;

    Node& front = Sheet(screen, "Loader");
    auto& blink = front.Add<LoaderAnim>();
    auto& loader = front.Add<Loader>();
    loader.bgImage = backdrop;

    Bob(Picture(front, logo, Center(0, 250)), 10, 3);
    Title(front, std::string(slogan), Center(0, -50), 60, palette::deepTeal);

    Image& fill = ProgressBar(front, Center(0, -400), 720, palette::gold);
    // The bar's script goes on the track, the parent of the fill, and is given the fill to draw
    // with.
    loader.progressBar = fill.node().parent()->Add<LoadingProgressBar>();
    loader.progressBar->fillImage = fill;
    blink.loadingText = Title(front, std::string(loading), Center(0, -500), 50, palette::deepTeal);
    return loader;
}

}  // namespace Brova::Content
