/*
 * Renders a small scene and reads a pixel back to check that the theme setters react to
 * ThemeSetChanged, each through its own colour list.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "support/SceneDriver.h"
#include "toolkit/themes/ThemeSetters.h"

namespace DiZador {
namespace {

TEST(ThemeSet, SettersFollowTheThemeAsFarAsTheirListsGo) {
    Testing::SceneDriver game;
    Node& scene = Node::CreateTemplate("Scene");
    auto& themes = scene.AddChild("Themes").Add<ThemeSet>();
    themes.startSet = 1;
    scene.Add<Camera>();
    scene.Add<CameraThemeSetter>().colors = {Color::red, Color::green};
    auto& particles = scene.AddChild("Sparks").Add<ParticleEmitter>();
    particles.node().Add<ParticlesStartColorThemeSetter>().colors = {Color::red, Color::green,
                                                                     Color::blue};
    scene.SetParent(nullptr);
    // Renders afresh on each call, so a colour change shows without another Step.
    const auto background = [&] { return game.renderer().Capture(9, 16).at(0, 0).ToColor(); };

    game.Step();
    EXPECT_EQ(background(), Color::green);
    themes.ActivateSet(0);
    EXPECT_EQ(background(), Color::red);

    particles.Emit(1);
    // Index 7 is past both lists: the camera stays red, while the particle already emitted turns
    // blue, the last of its three colours.
    ThemeSet::ThemeSetChanged->Raise(7);
    EXPECT_EQ(*ThemeSet::activeSet, 7);
    EXPECT_EQ(background(), Color::red);
    EXPECT_EQ(particles.particles.at(0).color, Color::blue);

    // With the ThemeSet gone activeSet stays 7, yet the camera still follows the event to colour
    // 1, green.
    DestroyNow(themes.node());
    ThemeSet::ThemeSetChanged->Raise(1);
    EXPECT_EQ(*ThemeSet::activeSet, 7);
    EXPECT_EQ(background(), Color::green);
}

}  // namespace
}  // namespace DiZador
