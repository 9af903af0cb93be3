#include "content/levels/ToyBuilder.h"

#include "content/levels/Depths.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/Pieces.h"
#include "content/levels/looks/EyeletLook.h"
#include "content/levels/looks/ToyLook.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "sewing/chains/HoleLighter.h"
#include "sewing/toy/HoleNumberLabel.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/toy/SewingToy.h"

namespace Brova::Content {
namespace {

constexpr std::uint16_t partLayer = 1;

PartPicture& AddPicture(Node& part, std::string name, const PictureDescription& description,
                        float depth) {
    auto& picture = part.AddChild(std::move(name)).Add<PartPicture>();
    picture.mesh = PictureMesh(description);
    picture.material = Material("Sewing/Toy", LoadTexture(description.sprite));
    picture.material.lit = true;
    picture.toy = part.parent();
    picture.depth = depth;
    const Vec4 rect = description.rect;
    picture.area = Rect::FromMinMax({rect.x, rect.y}, {rect.z, rect.w});
    return picture;
}

void AddPictures(Node& part, const PartDescription& description, int order, ToyLook& look) {
    const float nearer = -depth::betweenParts * float(order);
    const float z = depth::backmostPart + nearer;
    if (description.stuffing) {
        look.torn.emplace_back(
            AddPicture(part, "Stuffing", *description.stuffing, depth::stuffing + nearer / 4));
    }
    look.torn.emplace_back(AddPicture(part, "Torn", description.torn, z));
    look.mended.emplace_back(
        AddPicture(part, "Mended", description.mended, z - depth::betweenParts / 2));
}

void AddBody(Node& part, const PartDescription& description) {
    auto& body = part.Add<Body>();
    body.type = description.fixed ? BodyType::Static : BodyType::Dynamic;
    body.linearDamping = 2;
    // Or a limb that hangs by its first pair swings round, and wedges itself on its side.
    body.angularDamping = 12;
    body.gravityScale = 0;
    body.canSleep = false;

    auto& outline = part.Add<PolygonCollider>();
    outline.points = description.outline;
    outline.friction = 0;  // So that the faces of a seam slide into line.
    outline.collidesWith = description.collides ? partLayer : 0;
}

void AddHinge(Node& part, const HingeDescription& description, Node& other) {
    auto& hinge = part.Add<HingeJoint>();
    hinge.anchor = description.position;
    hinge.connectedBody = other.Get<Body>();
    hinge.connectedAnchor = other.ToLocal(part.ToWorld({description.position, 0}));
    hinge.collideConnected = true;
}

HoleNumberLabel& AddNumberLabel(Node& hole) {
    Node& node = hole.AddChild("Number");
    auto& label = node.Add<HoleNumberLabel>();
    label._numberText = AddLettering(node, {0, 0, 0}, 64);
    label._activeColor = Color::FromHex(0xFFE070);
    node.SetActive(false);
    return label;
}

SewingHole& AddHole(Node& part, const HoleDescription& description, bool isStart) {
    Node& node = AddAt(part, description.name, {description.position, 0});
    auto& hole = node.Add<SewingHole>();
    // Joints on the first stitch would pin the parts apart, since it is gone before it is tight.
    hole.canBeTighten = description.role != HoleRole::Plain && !isStart;
    hole.isFakeHole = description.role == HoleRole::Fake;
    hole.pulseScale = 1.28f;
    hole.sprite = AddSewingSprite(node, "eyelet", depth::eyelets);
    hole._numberLabel = AddNumberLabel(node);

    auto& look = node.Add<EyeletLook>();
    look.hole = hole;
    look.ring = AddSewingSprite(node, "highlight-ring", depth::eyelets + 0.05f, 0.85f);
    look.ring->color.a = 0;
    look.threadedEyelet =
        AddSewingSprite(node, isStart ? "eyelet-start" : "eyelet", depth::eyelets);
    return hole;
}

void AddChainLight(SewingHole& hole) {
    // The light's own scale belongs to the `HoleLighter`.
    Node& light = hole.node().AddChild("Light");
    AddSewingSprite(light, "dot-light", depth::eyelets + 0.1f, 1.7f).color =
        Color::FromHex(0xFFF3B0);
    light.SetActive(false);
    hole.node().Add<HoleLighter>().lightDots = {light};
}

/// Of each pair, one hole must lie near its partner and the other must be stitched to it: a seam
/// that merely drifts shut does not win. The second is on a part that can move, and so can be
/// counted as torn.
void LinkPairs(const LevelDescription& description, const BuiltToy& built) {
    for (const HoleDescription& entry : description.holes) {
        if (entry.role != HoleRole::Pair) continue;
        SewingHole& hole = *built.holes.at(entry.name);
        hole.destinationHole = built.holes.at(entry.partner);
        hole.justConnectForWin =
            !description.FindPart(entry.part)->fixed && !hole.destinationHole->justConnectForWin;
    }
}

/// Each hole of a pair has a bumper that meets only its partner's. It stops a part that passes
/// over the others, and keeps one that collides from being levered round its corner.
void AddBumpers(const LevelDescription& description, const BuiltToy& built) {
    constexpr int spareLayers = 15;
    int pairs = 0;
    for (const HoleDescription& entry : description.holes) {
        if (entry.role != HoleRole::Pair || entry.name > entry.partner) continue;
        const HoleDescription& partner = *description.FindHole(entry.partner);
        const auto layer = std::uint16_t(partLayer << (1 + pairs++ % spareLayers));
        for (const HoleDescription* hole : {&entry, &partner}) {
            // On the part, since a hole's own node pulses.
            auto& bumper = built.holes.at(hole->name)->node().parent()->Add<CircleCollider>();
            bumper.offset = hole->position;
            bumper.radius = description.pairGap / 2 - 0.02f;  // Outlines meet first.
            bumper.friction = 0;
            bumper.layers = bumper.collidesWith = layer;
        }
    }
}

}  // namespace

BuiltToy AddToy(Node& level, const LevelDescription& description) {
    Node& node = level.AddChild("Toy");
    Node& markers = level.AddChild("TornPoses");
    auto& toy = node.Add<SewingToy>();
    auto& look = node.Add<ToyLook>();
    toy.inversedZEuler = false;

    std::map<std::string, Node*> parts;
    for (const PartDescription& entry : description.parts) {
        Node& part = AddAt(node, entry.name, {entry.position, 0});
        AddBody(part, entry);
        AddPictures(part, entry, int(parts.size()), look);
        toy.toyParts.emplace_back(part.Add<SewingCloth>());
        parts[entry.name] = &part;

        Node& marker = AddAt(markers, entry.name, {entry.tornPosition, 0});
        marker.setLocalEuler({0, 0, entry.tornAngle});
        toy.toyTornParts.emplace_back(marker);
    }
    for (const PartDescription& entry : description.parts) {
        if (entry.hinge) AddHinge(*parts[entry.name], *entry.hinge, *parts[entry.hinge->part]);
    }
    look.SetMended(0);
    AddAt(node, "Shadow", {0, 0, depth::shadows}).Add<ToyShadow>().look = look;

    BuiltToy built{toy};
    for (const HoleDescription& entry : description.holes) {
        SewingHole& hole = AddHole(*parts[entry.part], entry, built.holes.empty());
        if (description.type() == LevelType::Bonus_SewChain) AddChainLight(hole);
        built.holes[entry.name] = hole;
    }
    LinkPairs(description, built);
    AddBumpers(description, built);
    parts[description.holes[0].part]->setSiblingIndex(0);  // Holes register in tree order.
    return built;
}

}  // namespace Brova::Content
