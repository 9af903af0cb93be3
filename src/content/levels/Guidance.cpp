/*
 * Adds two kinds of help to a level: a hand that points from hole to hole, and a hint whose comet
 * flies along the sewing order. Both take the same list of holes, but the hand skips the first and
 * the hint keeps it. Two small components correct the hand late in each frame, one its side and
 * the other its visibility, on the sprite renderer that they share with it.
 */
#include "content/levels/Guidance.h"

#include "content/levels/Depths.h"
#include "content/levels/Pieces.h"
#include "content/skins/LevelSkins.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/waypoints/WayPointControl.h"
#include "sewing/waypoints/WaypointCircuit.h"

namespace Brova::Content {
namespace {

/// Holds the hand on the side where it does not cover the hole that it is going to.
class HandSide : public Component {
public:
    Ref<SewingTutorial> guide;

protected:
    // Compares the first two points of the path: from x 0 to x 2 the hand is flipped, from 2 to 0
    // it is not. At an alpha of 0.3 or more it keeps the side it has.
    void OnLateFrame() override {
        auto& hand = node().Get<SpriteRenderer>();
        const auto& path = guide->points;
        const bool isFaint = hand.color.a < 0.3f;  // It changes sides unseen.
        if (isFaint && !path.empty()) hand.flipX = path[1].x > path[0].x;
    }
};

/// Keeps the guide's hand out of sight under the menu, where the drag hint has a hand of its own.
class HiddenUnderMenu : public Component {
protected:
    void OnLateFrame() override {
        const bool inMenu = GameManager::LevelsController().state() == Level::State::inMenu;
        // Switches only the renderer. The node stays active, so this component goes on running and
        // can show the hand again.
        node().Get<SpriteRenderer>().setEnabled(!inMenu);
    }
};

WayPointControl& AddComet(Node& hint, WaypointCircuit& route) {
    Node& node = hint.AddChild("Comet");
    auto& control = node.Add<WayPointControl>();
    control._waypoints = route;
    control._objectMove = node.Add<Mover>();
    control._objectMove->_offset = Vec3(0);
    AddSewingSprite(node, "hint-comet", depth::guide);

    auto& tail = AddParticles(node, "Tail", {"dot", "dot", "sparkle"});
    // Half a unit farther from the camera than the comet, at -6.5 against -7, so the tail is drawn
    // behind it.
    tail.node().setLocalPosition({0, 0, depth::guide + 0.5f});
    tail.loop = true;
    tail.worldSpace = true;
    tail.rate = 70;
    tail.lifetime = {0.5f, 0.9f};
    tail.speed = {0, 0.35f};
    tail.size = {0.45f, 0.75f};
    tail.colors = {Color::white, Color::FromHex(0xFFE070)};
    node.SetActive(false);
    return control;
}

}  // namespace

SewingTutorial& AddGuide(Node& level, Camera& camera, const std::vector<Ref<SewingHole>>& order) {
    Node& node = level.AddChild("Guide");
    node.Add<LineRenderer>().material =
        Material("Sewing/Thread", LoadTexture("ui/sewing/thread-guide"));

    auto& guide = node.Add<SewingTutorial>();
    guide.camera = camera;
    // The thread already starts at the first hole, so the hand is led from the second on: A, B, C
    // becomes B, C. The check matters because an empty list has no second position to start from.
    if (!order.empty()) guide.tutorialHolesOrder.assign(order.begin() + 1, order.end());
    guide.zOffset = depth::guide;
    guide.pulseHoles = true;
    guide.arrowMoveDuration = 0.9f;
    guide.arrowMoveDelay = 0.35f;
    guide.arrowMoveEase = Ease::InOutSine;
    guide.tightPoint = AddAt(node, "TightPoint", {0, -11, 0});

    guide.arrow = node.AddChild("Hand");
    guide.arrow->setLocalScale(0.7f);
    auto& hand = guide.arrow->Add<SpriteRenderer>();
    hand.sprite = LoadSprite("ui/hands/plain");
    FollowHandSkin(hand);
    guide.arrow->Add<HandSide>().guide = guide;
    guide.arrow->Add<HiddenUnderMenu>();
    return guide;
}

void AddHint(Node& level, const std::vector<Ref<SewingHole>>& order, float pathLength) {
    Node& node = level.AddChild("Hint");
    auto& hint = node.Add<SewingHelp>();
    hint.holesOrder = order;
    hint.tightPower = 0.5f;
    hint.useCalculateSpeed = false;
    // Aims at a flight of `timeMove`, within limits. If that were 2, a path of 20 would give 10, a
    // path of 10 would be raised from 5 to 7, and one of 40 lowered from 20 to 14.
    hint.speed = std::clamp(pathLength / hint.timeMove, 7.f, 14.f);

    auto& route = node.AddChild("Route").Add<WaypointCircuit>();
    route._routeType = RouteType::Plain;
    route._circuit = false;
    hint._waypoints = route;
    hint.mover = AddComet(node, route);
}

}  // namespace Brova::Content
