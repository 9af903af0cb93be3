#pragma once

#include <gmock/gmock.h>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace Engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

/// A black screen of 300 x 300 pixels that shows the world from -15 to 15.
class PictureTest : public testing::Test {
protected:
    PictureTest() { Screen::setSize(300, 300); }

    template <class T>
    static T& Put(Vec3 position) {
        Node& node = Node::Create("Thing");
        node.setPosition(position);
        return node.Add<T>();
    }

    static SpriteRenderer& PutSquare(Vec3 position, float side, Color color) {
        auto& square = Put<SpriteRenderer>(position);
        square.sprite =
            std::make_shared<Sprite>(Sprite{.size = Vec2(side * layoutUnitsPerWorldUnit)});
        square.color = color;
        return square;
    }

    /// Red on the left and blue on the right.
    static std::shared_ptr<Texture> TwoHalves(TextureWrap wrap = TextureWrap::Clamp) {
        Bitmap pixels(16, 1, Pixel::From(Color::blue));
        std::fill_n(pixels.pixels().begin(), 8, Pixel::From(Color::red));
        return std::make_shared<Texture>(pixels, wrap);
    }

    Bitmap Capture() { return game.renderer().Capture(300, 300); }
    /// Draws the scene and reads the pixel at a point of the world.
    Pixel At(float x, float y) {
        return Capture().at(FloorToInt(150 + x * 10), FloorToInt(150 + y * 10));
    }

    Testing::SceneDriver game;
    Ref<Camera> camera = Put<Camera>({0, 0, -10});
};

}  // namespace Engine
