/*
 * Draws a quad with shaders that name idle properties and reads the captured screen to tell which
 * program ran: the idle one while all those properties are 0, or the full one. The fixture works
 * in its own copy of the shader folder, so that a test can add shaders there, broken ones too, and
 * load them by name.
 */
#include "Picture.h"

#include "engine/assets/Resources.h"
#include "engine/host/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"

namespace Engine {
namespace {

// Its work is not nothing at 0, so that the picture tells which program drew it.
constexpr std::string_view marked = R"(#pragma idle _Red _Green
uniform float _Red;
uniform float _Green;

vec4 Shade() {
    vec4 color = vColor;
#ifndef IDLE
    color.rg += vec2(1.0 + _Red, _Green);
#endif
    return color;
}
)";

class IdleShaderTest : public PictureTest {
protected:
    IdleShaderTest() {
        const auto shaders = game.dataFolder / "shaders";
        // The copy comes before setRoot, while Resources still points at the folder to copy from.
        std::filesystem::copy(Resources::root() / "shaders", shaders,
                              std::filesystem::copy_options::recursive);
        Files::WriteAtomically(shaders / "Marked.frag", std::string(marked));
        Resources::setRoot(game.dataFolder.path());
        quad.mesh = Mesh::Quad(Rect{-5, -5, 10, 10});
    }

    MeshRenderer& quad = Put<MeshRenderer>({});
};

TEST_F(IdleShaderTest, TheWorkIsLeftOutWhileAllItsPropertiesAreZero) {
    quad.material = Material("Marked");
    quad.material.setColor({0, 0, 0.5f, 1});
    quad.material.lit = true;
    auto& light = Put<PointLight>({0, 0, -1});  // Doubles the blue, in the idle program too.
    light.color = Color::blue;
    light.range = 100;
    // With _Red at 0.5 the full program adds 1.5 to red, which clips to 255. With _Green at 0.5 it
    // adds 1.0 to red and 0.5 to green, hence 255 and 128.
    for (const auto& [red, green, want] : {std::tuple{0.0f, 0.0f, Pixel{0, 0, 255, 255}},
                                           {0.5f, 0.0f, Pixel{255, 0, 255, 255}},
                                           {0.0f, 0.5f, Pixel{255, 128, 255, 255}}}) {
        quad.material.SetFloat("_Red", red);
        quad.material.SetFloat("_Green", green);
        EXPECT_THAT(At(0, 0), IsRgb(want.r, want.g, want.b)) << red << ' ' << green;
    }
}

TEST_F(IdleShaderTest, NamingWhatIsNoFloatPropertyMakesTheShaderUnusable) {
    for (const std::string names : {"_Red _Gren", "_MainTex"}) {
        std::string source(marked);
        source.replace(source.find("_Red _Green"), 11, names);
        Files::WriteAtomically(game.dataFolder / "shaders" / (names + ".frag"), source);
        quad.material = Material(names);
        EXPECT_THAT(At(0, 0), IsRgb(0, 0, 0)) << names;
        EXPECT_EQ(game.log.TakeErrors("no float property"), 1) << names;
    }
}

TEST_F(IdleShaderTest, AToyWithNoTurnLooksAsWithAWholeTurn) {
    Bitmap colours(16, 16);
    // The factors 37, 91 and 13 are odd, so over 256 pixels each colour channel takes every value
    // from 0 to 255 once.
    for (int i = 0; i < 256; ++i) {
        colours.at(i % 16, i / 16) = {uint8_t(i * 37), uint8_t(i * 91), uint8_t(i * 13),
                                      uint8_t(255 - i % 4 * 60)};
    }
    quad.material = Material("Sewing/Toy", std::make_shared<Texture>(colours));
    const Bitmap idle = Capture();
    quad.material.SetFloat("_Hue", 1);
    const Bitmap turned = Capture();
    EXPECT_TRUE(std::ranges::equal(idle.pixels(), turned.pixels(), [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
    }));
    // A third of a turn must show, or the match above would also hold for a shader that ignores
    // _Hue.
    quad.material.SetFloat("_Hue", 1.0f / 3);
    EXPECT_FALSE(std::ranges::equal(idle.pixels(), Capture().pixels()));
}

}  // namespace
}  // namespace Engine
