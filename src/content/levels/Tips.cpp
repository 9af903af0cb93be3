/*
 * Dresses the two things that lead the sewing: the head at the end of the thread and the separate
 * needle. DressThreadHead gives a SewingNeedle1 three models to choose from, a ball, an arrow and
 * a needle. AddNeedle builds a SewingNeedle of two halves at different depths, with marks for its
 * point and eye.
 */
#include "content/levels/Tips.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/levels/Depths.h"
#include "content/levels/Pieces.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/tips/SewingNeedle1.h"

namespace Brova::Content {
namespace {

constexpr float needleEyeToPoint = 274 / layoutUnitsPerWorldUnit;  // As it is drawn.
/// Shorter than drawn, so that it can turn between holes, but nearly as thick.
constexpr Vec3 needleScale(0.72f, 0.52f, 1);

/// A sprite with its shadow on the mat beneath it.
class LiftedSprite : public SpriteRenderer {
public:
    void Draw(Batcher& batcher) override {
        constexpr Vec3 lift(0.12f, -0.2f, 0);
        // The shift is multiplied from the left, so it is made in world axes and the shadow falls
        // the same way however the head turns. The shadow is drawn first, or it would cover the
        // sprite.
        batcher.SetTransform(glm::translate(Mat4(1), lift) * node().localToWorld());
        batcher.DrawRect(localRect(), shadowColor.WithAlpha(0.26f), sprite->texture.get());
        SpriteRenderer::Draw(batcher);
    }
};

/// Its picture's top points along the thread.
Node& AddHeadModel(SewingNeedle1& head, std::string name, Vec3 scale) {
    Node& model = head.node().AddChild(std::move(name));
    model.setLocalEuler({90, 0, 0});
    model.setLocalScale(scale);
    // The list's order is the order of the calls in DressThreadHead: ball, arrow, needle.
    // Reordering them changes which model an index means.
    head.models.emplace_back(model);
    return model;
}

MeshRenderer& AddMesh(Node& node, const char* picture, std::string_view shader) {
    const auto sprite = LoadSprite(picture);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad(*sprite);
    renderer.material = Material(shader, sprite->texture);
    return renderer;
}

MeshRenderer& AddNeedleHalf(Node& needle, std::string name, float z) {
    Node& half = AddAt(needle, std::move(name), {0, 0, z});
    half.setLocalScale(needleScale);
    return AddMesh(half, "ui/sewing/needle", "Sewing/Needle");
}

}  // namespace

void DressThreadHead(SewingNeedle1& head, Camera& camera) {
    head.camera = camera;
    head.startPoint = head.endPoint = head.node();
    head.rotateModelSpeed = 900;
    // The head looks along y with its upper side towards -z, so the quarter turn in AddHeadModel
    // lays the pictures flat in the x-y plane.
    head.node().setRotation(LookRotation({0, 1, 0}, {0, 0, -1}));

    AddHeadModel(head, "Ball", Vec3(0.8f)).Add<LiftedSprite>().sprite =
        LoadSprite("ui/sewing/head-ball");
    AddMesh(AddHeadModel(head, "Arrow", Vec3(1)), "ui/sewing/head-arrow", Material::defaultShader);
    AddHeadModel(head, "Needle", needleScale).Add<LiftedSprite>().sprite =
        LoadSprite("ui/sewing/needle");
}

SewingNeedle& AddNeedle(Node& level) {
    Node& node = level.AddChild("Needle");
    auto& needle = node.Add<SewingNeedle>();
    // Both halves show the same whole picture; one lies over the thread and the other behind the
    // toy.
    needle.modelFront = AddNeedleHalf(node, "Front", depth::overThread);
    needle.modelBack = AddNeedleHalf(node, "Back", depth::behindToy);

    // The eye is at the node's origin. The point is no child of the scaled halves, so the drawn
    // length is scaled by hand: 274 * 0.52 is about 142 layout units.
    Node& point = AddAt(node, "Point", {0, needleEyeToPoint * needleScale.y, 0});
    Node& eye = node.AddChild("Eye");
    needle.sidePoints = {point, eye};
    needle.controlPoints = {point, eye};

    // The rim shows where the needle is while the toy hides it.
    auto& outline = node.Add<OutlineEffect>();
    outline.targets = {needle.modelBack};
    outline.color = Color::white.WithAlpha(0.8f);
    outline.width = 5;
    return needle;
}

}  // namespace Brova::Content
