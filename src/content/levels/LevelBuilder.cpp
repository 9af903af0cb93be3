#include "content/levels/LevelBuilder.h"

#include "content/levels/Depths.h"
#include "content/levels/Guidance.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/Pieces.h"
#include "content/levels/StarChainBuilder.h"
#include "content/levels/Stitches.h"
#include "content/levels/Tips.h"
#include "content/levels/ToyBuilder.h"
#include "content/levels/looks/CameraFit.h"
#include "content/skins/LevelSkins.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/PostProcess.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelView.h"
#include "game/levels/GameManager.h"
#include "game/levels/LevelTimer.h"
#include "rewards/hue/HueBehaviour.h"
#include "sewing/chains/SewChainCamera.h"
#include "sewing/chains/SewChainManager.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/level/SewingCamera.h"
#include "sewing/level/SewingStepManager.h"
#include "sewing/level/WedgeGuard.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/tips/SewingNeedle1.h"

namespace Brova::Content {
namespace {

const Vec2 backgroundSize = Vec2(1080, 2520) / layoutUnitsPerWorldUnit;

Camera& AddCamera(Node& level) {
    Node& node = AddAt(level, "Camera", {0, 0, depth::camera});
    auto& camera = node.Add<Camera>();
    camera.backgroundColor = Color::FromHex(0xE5AC6E);  // Beyond the background's ends.
    node.Add<LayoutFit>();

    auto& switches = node.Add<SewingCamera>();
    switches.outliner = node.Add<OutlineLayer>();
    switches.postProcessLayer = node.Add<PostProcessLayer>();
    switches.postProcessVolume = node.Add<PostProcessVolume>();
    switches.postProcessVolume->bloom = {.intensity = 0.45f, .threshold = 0.93f, .radius = 36};
    switches.postProcessLayer->setEnabled(false);
    switches.postProcessVolume->setEnabled(false);
    return camera;
}

/// The picture, with its outermost columns drawn out on either side: a view that the banner makes
/// wider than the picture still finds table there.
std::shared_ptr<Mesh> BackgroundMesh() {
    constexpr float fold = 1;  // The banner's zoom uncovers less than this on each side.
    const Vec2 half = backgroundSize / 2.f;
    const float xs[] = {-half.x - fold, -half.x, half.x, half.x + fold};
    const float us[] = {0, 0, 1, 1};
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 4; ++i) {
        mesh->vertices.push_back({Vec3(xs[i], -half.y, 0), Vec2(us[i], 0)});
        mesh->vertices.push_back({Vec3(xs[i], half.y, 0), Vec2(us[i], 1)});
    }
    for (uint32_t left = 0; left < 6; left += 2)
        mesh->indices.insert(mesh->indices.end(),
                             {left, left + 2, left + 3, left, left + 3, left + 1});
    return mesh;
}

MeshRenderer& AddBackground(Node& level, const std::string& picture) {
    auto& background = AddAt(level, "Background", {0, 0, depth::background}).Add<MeshRenderer>();
    background.mesh = BackgroundMesh();
    background.material = BackgroundMaterial("backgrounds/" + picture);
    return background;
}

void AddLineConfig(Node& node, const LevelDescription& description) {
    auto& config = node.Add<SewingLineConfig>();
    config.tightThread = true;
    // Only colliders stop a seam. A pair within this distance would keep its joints' targets where
    // they are, and so pin its parts to the mat while another seam is still open.
    config.tightMinDist = 0;
    config.holeWinDistance = description.pairGap + 0.4f;
}

void SetUpEnding(SewingManager& manager, Node& level) {
    manager.checkHoleProperlyDelay = 0.6f;
    manager.centerPoint = level;
    manager.moveToCenterDelay = 0.65f;  // The parts must have glided home before the toy turns.
    manager.rotationAngle = -20;
    manager.rotationDelay = 0.8f;
    manager.rotationEase = Ease::InOutSine;
    manager.winDelay = 1.1f;
}

float PathLength(const LevelDescription& description) {
    const auto place = [&](size_t i) {
        return description.TornPosition(*description.FindHole(description.order[i]));
    };
    float length = 0;
    for (size_t i = 1; i < description.order.size(); ++i)
        length += glm::distance(place(i - 1), place(i));
    return length;
}

void AddSewing(Node& level, Camera& camera, const LevelDescription& description) {
    const bool isChain = description.type() == LevelType::Bonus_SewChain;
    Node& node = level.AddChild("Sewing");
    AddLineConfig(node, description);
    SewingManager& manager = isChain ? node.Add<SewChainManager>() : node.Add<SewingManager>();
    manager.camera = camera;
    manager.stepManager = node.Add<SewingStepManager>();
    node.Add<WedgeGuard>();
    manager.sewingLinePrefab = isChain ? BuildSewChainStitch(description.thread)
                                       : BuildYarnStitch(description.thread, description.threads);
    manager.lineMaterial = description.threads.empty() ? YarnMaterial() : UndyedMaterial();
    manager.lineHeadColor = yarnColor;
    // Only a needle that is pushed through takes the thread behind the toy, and out of sight.
    manager.swichLineIsFront = GameConfig::instance && GameConfig::instance->needleVisible;
    // Or the slanting stitches of a player who laces from side to side would hold a seam askew.
    manager.forcePriorityTighting = true;
    SetUpEnding(manager, level);
    // The colours of its threads are what such a level is about.
    if (description.threads.empty()) FollowThreadSkin(manager);

    const BuiltToy built = AddToy(level, description);
    manager.toy = built.toy;
    manager.sewingNeedleInstance = AddNeedle(level);
    manager.sewingNeedle1Instance = level.AddChild("ThreadHead").Add<SewingNeedle1>();
    DressThreadHead(*manager.sewingNeedle1Instance, camera);

    std::vector<Ref<SewingHole>> order;
    for (const std::string& name : description.order) order.push_back(built.holes.at(name));
    manager.tutorial = AddGuide(level, camera, order);
    manager.useTutorial = description.guide;
    AddHint(level, order, PathLength(description));

    if (isChain) {
        auto& chainCamera = camera.node().Add<SewChainCamera>();
        chainCamera._needle = manager.sewingNeedle1Instance;
        chainCamera.zoom = 3.5f;
        chainCamera.moveDelayPerMeter = 2;
        camera.node().Add<ViewLimit>().halfSize = backgroundSize / 2.f;
    }
}

}  // namespace

Node& BuildLevel(const LevelDescription& description) {
    const LevelType type = description.type();
    Node& level = Node::CreateTemplate(description.name);
    auto& view = level.Add<BrovaLevelView>();
    view.actualPrefabName = description.name;
    view.scaleInClsoet = description.closetScale;
    view.offsetInCloset = Vec3(description.closetOffset, 0);

    auto& game = level.Add<GameManager>();
    game.difficulity = description.difficulty;
    game.camera = AddCamera(level);
    level.Add<HueBehaviour>()._hueOffset = description.hue;
    // Any bonus level can be interrupted by a countdown, whose length the balance config sets.
    if (description.timer > 0 || type != LevelType::Regular) {
        auto& timer = level.Add<LevelTimer>();
        if (description.timer > 0) timer.maxTime = description.timer;
    }

    if (type == LevelType::Bonus_StarChain) {
        // The sky is far away: it goes with the camera.
        AddBackground(level, "night-sky").node().SetParent(&game.camera->node());
        AddStarChain(level, *game.camera, description);
    } else {
        FollowBackgroundSkin(AddBackground(level, "workshop"), "backgrounds/night-sky");
        AddSewing(level, *game.camera, description);
    }
    return level;
}

}  // namespace Brova::Content
