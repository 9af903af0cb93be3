/*
 * Builds a small scene in which a coin hangs from a hinge and a button pushes it sideways.
 * AddPendulum returns the coin's body, and the button's handler keeps a reference to it. Physics
 * does the rest: nothing here runs per frame.
 */
#include "content/Showcase.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"

namespace Brova::Content {
namespace {

using namespace Engine;

Body& AddPendulum(Node& scene) {
    // Hinge and thread share this point, 8 units above the coin in its own space, so the thread
    // ends where the coin turns.
    constexpr Vec2 toPivot{0, 8};
    Node& coin = scene.AddChild("Coin");
    auto& picture = coin.Add<SpriteRenderer>();
    picture.sprite = LoadSprite("ui/icons/coin");
    picture.size = Vec2(3);
    picture.sortingOrder = 1;
    auto& thread = coin.Add<LineRenderer>();
    // The points belong to the coin's own space, so the thread turns with it. In world space they
    // would stay behind.
    thread.useWorldSpace = false;
    thread.points = {{0, 0, 0}, {0.4f, 2, 0}, {-0.4f, 4, 0}, {0.4f, 6, 0}, Vec3(toPivot, 0)};
    thread.widthMultiplier = 3;
    thread.startColor = thread.endColor = Color::FromHex(0xE8486B);
    coin.Add<CircleCollider>().radius = 1.5f;
    coin.Add<HingeJoint>().anchor = toPivot;
    auto& body = coin.Add<Body>();
    // Damping takes speed away, so the swing dies down after the last click.
    body.linearDamping = 0.3f;
    return body;
}

Label& AddText(Node& parent, std::string text, Vec2 position, Color outline) {
    auto& label = CreateUi<Label>(parent, "Text", {1000, 140}, position);
    label.setText(std::move(text));
    label.style.size = 80;
    label.SetOutlined(Color::white, outline);
    return label;
}

}  // namespace

void BuildShowcase(Node& scene) {
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.node().setLocalPosition({0, 0, -10});
    camera.backgroundColor = Color::FromHex(0xBFE8E0);
    Body& coin = AddPendulum(scene);

    Node& screen = Canvas::Create("Screen", 0, &scene).node();
    AddText(screen, "Brova", {0, 700}, Color::FromHex(0x4A2C5A));
    auto& face = CreateUi<Image>(screen, "Swing", {520, 168}, {0, -600});
    face.sprite = LoadSprite("ui/controls/button-wide-green");
    AddText(face.node(), "Swing", {0, 12}, Color::FromHex(0x27781F));
    // A click adds to the speed the coin has: two quick ones from rest give almost 12, and one
    // against the swing slows it.
    face.node().Add<Button>().onClick.Subscribe(coin, [&coin] { coin.velocity.x += 6; });
}

}  // namespace Brova::Content
