/*
 * Applies the active theme to cameras, fog, materials, particles and the sky by picking the look
 * at the theme's index. Setters that need a component find it in Init.
 */
#include "toolkit/themes/ThemeSetters.h"

#include "engine/render/RenderSettings.h"

namespace DiZador {
namespace {

template <class Target, class Look>
void Apply(Target& target, const std::vector<Look>& looks, int ind) {
    // An index without a look leaves the target as it was.
    if (ind >= 0 && ind < std::ssize(looks)) target = looks[ind];
}

}  // namespace

void CameraThemeSetter::Init() {
    camera = node().Find<Camera>();
    // Must come last, because it applies the theme at once and needs the camera found above.
    ThemeSetter::Init();
}

void CameraThemeSetter::SetTheme(int ind) {
    if (camera) Apply(camera->backgroundColor, colors, ind);
}

void FogColorThemeSetter::SetTheme(int ind) {
    Apply(RenderSettings::current().fogColor, colors, ind);
}

void ImageThemeSetter::Init() {
    // An image that was already assigned wins over the search.
    if (!image) image = node().Find<Image>();
    ThemeSetter::Init();
}

void MaterialThemeSetter::Init() {
    if (!renderer) renderer = node().Find<Renderer>();
    ThemeSetter::Init();
}

void MaterialThemeSetter::SetTheme(int ind) {
    if (renderer) Apply(renderer->material, materials, ind);
}

void ParticlesStartColorThemeSetter::Init() {
    particles = node().Find<ParticleEmitter>();
    ThemeSetter::Init();
}

void ParticlesStartColorThemeSetter::SetTheme(int ind) {
    if (!particles || colors.empty()) return;
    // Unlike Apply, this falls back to the nearest colour: with three colours, theme 4 uses the
    // last.
    particles->startColor = colors[std::clamp(ind, 0, int(colors.size()) - 1)];
    // Particles already in flight hold their own colour, so they are repainted too.
    for (Particle& particle : particles->particles) particle.color = particles->startColor;
}

void SkyBoxThemeSetter::SetTheme(int ind) {
    Apply(RenderSettings::current().sky, skyboxes, ind);
}

void SpriteThemeSetter::Init() {
    if (!sprite) sprite = node().Find<SpriteRenderer>();
    ThemeSetter::Init();
}

}  // namespace DiZador
