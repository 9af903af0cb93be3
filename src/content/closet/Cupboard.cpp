// The woodwork of the closet, and the room around it.

#include "content/closet/ClosetParts.h"
#include "content/levels/Pieces.h"
#include "content/ui/Palette.h"
#include "engine/render/Sprite.h"
#include "rewards/closet/ToysCloset.h"
#include "rewards/closet/ToysClosetFloor.h"
#include "rewards/closet/ToysClosetToy.h"

namespace Brova::Content {
namespace {

using namespace cupboard;
using Closet::ToysCloset;

constexpr float halfWidth = innerWidth / 2;
constexpr float opening = floorHeight - shelfTop;

/// A level face that shows only from above, or only from below.
class OneSidedFace : public MeshRenderer {
public:
    // Must be set before the first draw, as Draw uses it without a test.
    Ref<Node> eye;
    bool facesUp = true;

    // Compares heights alone, which is enough for a level face. With the eye at 15.5, a shelf at
    // 1.69 is drawn and a ceiling at 8.9 is not. At equal height the ceiling is the one drawn.
    void Draw(Batcher& batcher) override {
        if ((eye->position().y > node().position().y) == facesUp) MeshRenderer::Draw(batcher);
    }
};

/// Keeps its node on the top floor, also while that grows.
class RestOnTop : public Component {
protected:
    // Runs late in the frame, after the floors have been moved or scaled in the ordinary update,
    // so the node does not lag behind them.
    void OnLateFrame() override {
        const ToysCloset& closet = *ToysCloset::instance;
        // Without floors the node stays where it is; `back()` below needs at least one.
        if (closet.floors.empty()) return;
        const Node& top = closet.comingSoonFloor->active() ? *closet.comingSoonFloor
                                                           : closet.floors.back()->node();
        // Goes through the floor's own transform, so its scale counts: a floor grown to half its
        // height puts the node 4.45 units above its foot.
        node().setPosition(top.ToWorld({0, floorHeight, 0}));
    }
};

/// An opaque rectangle; `across` and `along` lead from its corner along the picture's x and y.
struct Face {
    std::string picture;
    Vec3 corner, across, along;
    Color nearTint = Color::white;  ///< At the corner's end of `along`.
    Color farTint = Color::white;
    Vec2 repeats{1, 1};
};

// Starts from a unit quad, whose uv tells which corner a vertex is, and spreads it along the two
// edges. The node stands at the face's corner, so the vertices are relative to that.
template <class T = MeshRenderer>
T& AddFace(Node& parent, const Face& face, int order) {
    auto& renderer = AddAt(parent, face.picture, face.corner).template Add<T>();
    renderer.mesh = Mesh::Quad(Rect{0, 0, 1, 1});
    for (Vertex& vertex : renderer.mesh->vertices) {
        vertex.position = face.across * vertex.uv.x + face.along * vertex.uv.y;
        vertex.color = Pixel::From(Lerp(face.nearTint, face.farTint, vertex.uv.y));
        // Comes last, because position and tint are worked out from the uv while it still runs
        // from 0 to 1. Scaled earlier, a wall with 11.8 repeats would become 11.8 times as wide.
        vertex.uv *= face.repeats;
    }
    renderer.material.setMainTexture(LoadTexture("ui/closet/" + face.picture));
    renderer.material.blend = BlendMode::Opaque;
    renderer.sortingOrder = order;
    return renderer;
}

// Every corner is reached from `left`, the front left end of the shelf at (-6.95, 1.69, 0), by
// adding the three edges. On the side walls `along` leads inwards, so the first tint is at the
// front and the second at the back.
void AddInterior(Node& floor, Node& eye) {
    const Vec3 wide(innerWidth, 0, 0), high(0, opening, 0), deep(0, 0, depth);
    const Vec3 left(-halfWidth, shelfTop, 0);
    const Color shade = Color::FromHex(0xD9B4AC), deepShade = Color::FromHex(0xA87880);

    AddFace(floor, {"lining", left + deep, wide, high}, walls);
    // The light falls from the upper left.
    AddFace(floor, {"wood", left, high, deep, shade, deepShade}, walls);
    AddFace(floor, {"wood", left + wide, high, deep, Color::white, shade}, walls);
    AddFace<OneSidedFace>(floor, {"shelf", left, wide, deep}, shelves).eye = eye;
    auto& ceiling =
        AddFace<OneSidedFace>(floor, {"wood", left + high, wide, deep, shade, deepShade}, ceilings);
    ceiling.eye = eye;
    // Turns the test round: the ceiling shows from below, the shelf from above.
    ceiling.facesUp = false;
}

}  // namespace

// Names the node after the last part of the path: "icons/star" gives "star", and a path without a
// slash is used whole, since `npos + 1` is 0. If the sprite is missing, the node and its renderer
// are still made, without a mesh, so callers get a valid reference.
MeshRenderer& AddCutout(Node& parent, std::string_view path, Vec3 position, int order,
                        float scale) {
    const auto sprite = LoadSprite("ui/" + std::string(path));
    Node& node = AddAt(parent, std::string(path.substr(path.rfind('/') + 1)), position);
    node.setLocalScale(scale);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.sortingOrder = order;
    if (sprite) {
        renderer.mesh = Mesh::Quad(*sprite);
        renderer.material.setMainTexture(sprite->texture);
    }
    return renderer;
}

Closet::ToysClosetFloor& BuildClosetFloor(Node& eye) {
    Node& node = Node::CreateTemplate("Floor");
    node.layer = layer;
    AddInterior(node, eye);

    auto& floor = node.Add<Closet::ToysClosetFloor>();
    floor.model = AddCutout(node, "closet/front", {0, 0, 0}, fronts);
    floor.toyPrefab = BuildClosetToy();
    floor.toyContainer = node.AddChild("Toys");
    // The places are empty nodes on the shelf's front edge, where a toy's template has its origin.
    // They stand at x = -3.475 and 3.475, the middles of the two halves.
    for (const float x : {-halfWidth / 2, halfWidth / 2}) {
        floor.toysPositions.emplace_back(AddAt(node, "Place", {x, shelfTop, 0}));
    }
    return floor;
}

Node& AddComingSoonFloor(Node& closet) {
    Node& floor = closet.AddChild("ComingSoon");
    floor.SetActive(false);
    AddCutout(floor, "closet/curtains", {0, shelfTop, 0.01f}, fronts, 1.005f);
    // Takes `trims` instead of the usual `fronts`, because the curtains already use that order and
    // must lie under the frame.
    AddCutout(floor, "closet/front", {0, 0, 0}, trims);

    const Vec3 middle(0, shelfTop + opening / 2, 0);
    AddCutout(floor, "controls/ribbon-gold", middle - Vec3(0, 0.4f, 0), trims, 0.76f);
    WorldText& words = AddLettering(floor, middle + Vec3(0, 0.2f, 0), 68);
    words.text = "Coming soon";
    words.paint = TextPaint::Outlined(Color::white, palette::gold.lip);
    words.sortingOrder = labels;
    return floor;
}

void AddRoom(Node& closet) {
    constexpr float ground = -1.85f, width = 40, height = 1000, reach = 22;
    const Vec3 wide(width, 0, 0);
    // The wall and the ground meet here, level with the back of the closet. The ground comes 22
    // units forward, to z = -16.5, and the wall rises past the 112th floor.
    const Vec3 corner(-width / 2, ground, depth);
    AddFace(closet,
            {.picture = "wallpaper",
             .corner = corner,
             .across = wide,
             .along = {0, height, 0},
             .repeats = Vec2(width, height) / 3.4f},
            room);
    AddFace(closet,
            {.picture = "wood",
             .corner = corner,
             .across = wide,
             .along = {0, 0, -reach},
             .nearTint = Color::FromHex(0xC8A0A0),
             .repeats = Vec2(width, reach) / 7.f},
            room);

    AddCutout(closet, "closet/base", {0, 0, 0}, trims);
    // The crown's position here does not last: RestOnTop moves it to the top floor. The base stays
    // at the foot.
    AddCutout(closet, "closet/crown", {0, 0, 0}, trims).node().Add<RestOnTop>();
}

}  // namespace Brova::Content
