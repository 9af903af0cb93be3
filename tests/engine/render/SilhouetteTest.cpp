/*
 * Blurs the alpha of small pictures into white shadows and checks them in two ways: by reading the
 * shadow's bitmap directly, and by drawing it on squares through SilhouetteTexture. The direct
 * tests build a chain of mipmaps, choose a level from it and sample the result in the source's
 * coordinates. The drawn ones also replace shadows, to see that those sharing a page do not show
 * each other's pixels.
 */
#include "engine/render/Silhouette.h"

#include "Picture.h"

namespace Engine {
namespace {

/// A picture of `side` pixels, opaque within `inset` of its edges and clear outside, with mipmaps.
std::vector<Bitmap> Mipmaps(int side, int inset) {
    std::vector<Bitmap> levels(1, Bitmap(side, side));
    for (int y = inset; y < side - inset; ++y) {
        for (int x = inset; x < side - inset; ++x) levels[0].at(x, y) = {255, 255, 255, 255};
    }
    while (levels.back().width() > 1) levels.push_back(levels.back().Halved());
    return levels;
}

/// The shadow at a point of its picture, read as the GPU reads it.
float Share(const Bitmap& shadow, Vec2 uv, Vec2 blur) {
    // The shadow extends past its source by the reach on each side, so the source's 0 to 1 is only
    // its inner part. With a reach of 0.25, say, the source's left edge at 0 is read at 0.25 /
    // 1.5, a sixth of the way across.
    const Vec2 reach = SilhouetteGrid::For(blur).reach;
    return AlphaLevel::Within(std::span(&shadow, 1), 0).Read((uv + reach) / (1.0f + 2.0f * reach));
}

TEST(Silhouette, IsSoftAtThePicturesEdgesAndClearPastItsReach) {
    const Vec2 blur(1 / 8.0f);
    const std::vector<Bitmap> whole = Mipmaps(64, 0);
    const Bitmap shadow = Silhouette(AlphaLevel::Within(whole, 64), {64, 64}, blur);
    EXPECT_NEAR(Share(shadow, {0.5f, 0.5f}, blur), 1, 0.01f);
    // On a straight edge the blur takes in as much opaque as clear, hence one half.
    EXPECT_NEAR(Share(shadow, {0, 0.5f}, blur), 0.5f, 0.1f);
    EXPECT_NEAR(Share(shadow, {1, 0.5f}, blur), 0.5f, 0.1f);
    EXPECT_EQ(Vec2i(shadow.width(), shadow.height()), SilhouetteGrid::For(blur).size);
    for (const Pixel& rim : {shadow.at(0, 0), shadow.at(shadow.width() - 1, shadow.height() / 2)}) {
        EXPECT_EQ(rim.a, 0);
    }
    const Pixel middle = shadow.at(shadow.width() / 2, shadow.height() / 2);
    EXPECT_EQ(middle, (Pixel{middle.a, middle.a, middle.a, middle.a})) << "premultiplied white";
}

TEST(Silhouette, ReadsTheMipmapOfItsBlurFromAnyFinerLevel) {
    const Vec2 blur(1 / 8.0f);
    // Opaque from 16 to 48 of 64 pixels, or 0.25 to 0.75. These edges also fall between the pixels
    // of the 8 pixel level, at 2 and 6, so halving keeps them sharp.
    const std::vector<Bitmap> inset = Mipmaps(64, 16);
    const Bitmap fromFine = Silhouette(AlphaLevel::Within(inset, 64), {64, 64}, blur);
    const Bitmap fromItsOwn = Silhouette(AlphaLevel::Within(inset, 8), {64, 64}, blur);
    ASSERT_EQ(fromFine.width(), fromItsOwn.width());
    for (size_t i = 0; i < fromFine.pixels().size(); ++i) {
        EXPECT_NEAR(fromFine.pixels()[i].a, fromItsOwn.pixels()[i].a, 2) << i;
    }
    EXPECT_NEAR(Share(fromFine, {0.5f, 0.5f}, blur), 1, 0.01f);
    // The point 0.1 lies 0.15 outside the opaque part, further than the blur of 0.125.
    EXPECT_LT(Share(fromFine, {0.1f, 0.5f}, blur), 0.1f);
}

TEST(Silhouette, OfNoPictureIsClear) {
    // An empty level with a source of 0 x 0 must still give a shadow, with no alpha in it.
    const Bitmap shadow = Silhouette({}, {0, 0}, Vec2(0.1f));
    for (const Pixel& pixel : shadow.pixels()) EXPECT_EQ(pixel.a, 0);
}

using SilhouetteDrawing = PictureTest;

TEST_F(SilhouetteDrawing, ShowsWhereItsSourceIsOpaque) {
    Bitmap half(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 16; x < 32; ++x) half.at(x, y) = Pixel::From(Color::red);
    }
    auto& square = PutSquare({0, 0, 0}, 20, Color::white);
    const auto source = std::make_shared<Texture>(half);
    square.sprite->texture = std::make_shared<SilhouetteTexture>(source, Vec2(1 / 16.0f));
    EXPECT_THAT(At(-5, 0), IsRgb(0, 0, 0));
    // The source is red, but only its alpha counts: the shadow is white, tinted by the square's
    // own colour.
    EXPECT_THAT(At(5, 0), IsRgb(255, 255, 255));
}

TEST_F(SilhouetteDrawing, ThoseThatShareAPageShowTheirOwnShapesAlone) {
    // Opaque on one side: the left and right halves, and then all of it.
    const auto source = [](int from, int to) {
        Bitmap pixels(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = from; x < to; ++x) pixels.at(x, y) = Pixel::From(Color::red);
        }
        return std::make_shared<Texture>(pixels);
    };
    const auto shadow = [](const std::shared_ptr<Texture>& of) {
        return std::make_shared<SilhouetteTexture>(of, Vec2(1 / 16.0f));
    };
    auto& left = PutSquare({-7, 0, 0}, 12, Color::white);
    auto& right = PutSquare({7, 0, 0}, 12, Color::white);
    // The test keeps no pointer to the shadows, so that giving a sprite another texture lets the
    // old one go.
    left.sprite->texture = shadow(source(0, 16));
    right.sprite->texture = shadow(source(16, 32));
    // The squares span -13 to -1 and 1 to 13. Each of these four points is 3 units from a square's
    // middle, where its source turns from opaque to clear.
    EXPECT_THAT(At(-10, 0), IsRgb(255, 255, 255));
    EXPECT_THAT(At(-4, 0), IsRgb(0, 0, 0));
    EXPECT_THAT(At(4, 0), IsRgb(0, 0, 0));
    EXPECT_THAT(At(10, 0), IsRgb(255, 255, 255));
    EXPECT_THAT(At(-7, 5.9f), IsRgb(0, 0, 0)) << "nothing of the other at the edge";

    // The freed place goes to the next, which shows nothing of the one before.
    left.sprite->texture = shadow(source(0, 0));
    right.sprite->texture = shadow(source(0, 32));
    // The left square was white here and the right one black at 4, so a leftover of either old
    // shadow would show.
    EXPECT_THAT(At(-10, 0), IsRgb(0, 0, 0));
    EXPECT_THAT(At(4, 0), IsRgb(255, 255, 255));
    EXPECT_THAT(At(10, 0), IsRgb(255, 255, 255));
}

}  // namespace
}  // namespace Engine
