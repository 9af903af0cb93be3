/*
 * Small helpers that hang a ready-made child under a scene node and return the new piece for the
 * caller to tune further. PictureMesh stands apart: it turns a picture's strip of points into a
 * textured mesh.
 */
#include "content/levels/Pieces.h"

#include "content/levels/LevelDescription.h"

namespace Brova::Content {

Node& AddAt(Node& parent, std::string name, Vec3 localPosition) {
    Node& child = parent.AddChild(std::move(name));
    child.setLocalPosition(localPosition);
    return child;
}

SpriteRenderer& AddSewingSprite(Node& parent, const std::string& picture, float z, float scale) {
    Node& node = AddAt(parent, picture, {0, 0, z});
    node.setLocalScale({scale, scale, 1});
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = LoadSprite("ui/sewing/" + picture);
    return renderer;
}

WorldText& AddLettering(Node& parent, Vec3 localPosition, float size) {
    auto& text = AddAt(parent, "Lettering", localPosition).Add<WorldText>();
    text.style.size = size;
    text.paint = TextPaint::Outlined(Color::white, shadowColor);
    return text;
}

ParticleEmitter& AddParticles(Node& parent, std::string name,
                              std::initializer_list<const char*> pictures) {
    auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>();
    for (const char* picture : pictures) {
        emitter.sprites.push_back(LoadSprite(std::string("ui/particles/") + picture));
    }
    // Pieces grow from half size to full in the first fifth of their life, then shrink to 0.3.
    // They stay opaque until 0.6 of it.
    emitter.sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0.3f}};
    emitter.alphaOverLife = {{0, 1}, {0.6f, 1}, {1, 0}};
    return emitter;
}

std::shared_ptr<Mesh> PictureMesh(const PictureDescription& picture) {
    const Vec2 low(picture.rect.x, picture.rect.y);
    const Vec2 high(picture.rect.z, picture.rect.w);
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& point : picture.strip) {
        // The rectangle maps to 0 to 1: between (0, 0) and (4, 2), the point (1, 1) gets (0.25,
        // 0.5).
        mesh->vertices.push_back({Vec3(point, 0), (point - low) / (high - low)});
    }
    // Four points give (0, 1, 2) and (1, 2, 3). Adding to i, instead of subtracting from the
    // unsigned size, keeps an empty strip from wrapping round.
    for (uint32_t i = 0; i + 2 < picture.strip.size(); ++i) {
        mesh->indices.insert(mesh->indices.end(), {i, i + 1, i + 2});
    }
    return mesh;
}

}  // namespace Brova::Content
