#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "toolkit/animation/Sprites.h"
#include "toolkit/themes/ThemeSet.h"

// Each setter holds one look for each theme, and stays as it is for a theme that it has none for.
// A target that is left empty is the one on the setter's own node.
namespace DiZador {

class CameraThemeSetter : public ThemeSetter {
public:
    std::vector<Color> colors;

protected:
    void Init() override;
    void SetTheme(int ind) override;

private:
    Ref<Camera> camera;
};

class FogColorThemeSetter : public ThemeSetter {
public:
    std::vector<Color> colors;

protected:
    void SetTheme(int ind) override;
};

class ImageThemeSetter : public ThemeSetter {
public:
    Ref<Image> image;
    SpriteList sprites;

protected:
    void Init() override;
    void SetTheme(int ind) override { Sprites::ShowFrame(image, sprites, ind); }
};

class MaterialThemeSetter : public ThemeSetter {
public:
    Ref<Renderer> renderer;
    std::vector<Material> materials;

protected:
    void Init() override;
    void SetTheme(int ind) override;
};

/// Recolours the particles in flight too. Past its list it takes the last colour.
class ParticlesStartColorThemeSetter : public ThemeSetter {
public:
    std::vector<Color> colors;

protected:
    void Init() override;
    void SetTheme(int ind) override;

private:
    Ref<ParticleEmitter> particles;
};

class SkyBoxThemeSetter : public ThemeSetter {
public:
    std::vector<Material> skyboxes;

protected:
    void SetTheme(int ind) override;
};

class SpriteThemeSetter : public ThemeSetter {
public:
    Ref<SpriteRenderer> sprite;
    SpriteList sprites;

protected:
    void Init() override;
    void SetTheme(int ind) override { Sprites::ShowFrame(sprite, sprites, ind); }
};

}  // namespace DiZador
