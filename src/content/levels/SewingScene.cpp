/*
 * Sets the sewing balance values and builds the scene objects that levels share: burst effects,
 * two point lights and the scene switcher. The effects are layered: AddBurst makes an emitter and
 * registers it with a pool, AddHoleBurst and AddCelebration give it a character, and AddEffects
 * assigns the results to the pools of one EffectsManager. TuneSewing only writes to the config and
 * does not depend on the scene.
 */
#include "content/levels/SewingScene.h"

#include "content/levels/Pieces.h"
#include "content/levels/Tips.h"
#include "engine/render/PointLight.h"
#include "game/GameConfig.h"
#include "sewing/development/AuthoringAids.h"
#include "sewing/thread/PointLights.h"
#include "toolkit/effects/EffectsManager.h"

namespace Brova::Content {
namespace {

constexpr Color gold = Color::FromHex(0xFFE070);
constexpr Color rose = Color::FromHex(0xFF93A0);
constexpr Color sky = Color::FromHex(0x9FE0FF);

/// One puff that slows down as it spreads, and then hands itself back to its pool.
ParticleEmitter& AddBurst(EffectsList& pool, Node& parent, std::string name, int count,
                          std::initializer_list<const char*> pictures) {
    auto& burst = AddParticles(parent, std::move(name), pictures);
    // This emitter is the pool's prefab, not a burst to be seen, so it must not play when the
    // scene starts.
    burst.node().SetActive(false);
    burst.duration = 0.1f;
    // The whole count leaves at time 0; nothing trickles out afterwards.
    burst.bursts = {{0, count}};
    burst.stopAction = ParticleStopAction::Deactivate;
    burst.limitVelocity = true;
    burst.speedLimit = 0.6f;
    burst.rotation = {-25, 25};
    burst.spin = {-120, 120};
    pool.prefab = burst;
    pool.parent = parent;
    return burst;
}

// A small, quick puff: 11 pieces that start within 0.3 of the centre and are gone after 0.65 at
// the latest. Tuning goes on after AddBurst has registered the emitter, so it must act on the
// returned reference and not on a copy.
void AddHoleBurst(EffectsList& pool, Node& parent, std::string name,
                  std::initializer_list<const char*> pictures, std::vector<Color> colors) {
    auto& burst = AddBurst(pool, parent, std::move(name), 11, pictures);
    burst.colors = std::move(colors);
    burst.radius = 0.3f;
    burst.speed = {5, 9};
    burst.damping = 6;
    burst.lifetime = {0.4f, 0.65f};
    burst.size = {0.5f, 0.85f};
}

// Four times the pieces of a hole's puff, from a radius ten times as wide, with a slight pull
// downwards. Gold and rose stand twice in the colours, which gives them two of the six entries
// each.
ParticleEmitter& AddCelebration(EffectsList& pool, Node& parent, std::string name) {
    auto& burst = AddBurst(pool, parent, std::move(name), 44, {"sparkle", "heart", "star"});
    burst.colors = {Color::white, gold, gold, rose, rose, sky};
    burst.radius = 3;
    burst.speed = {9, 22};
    burst.damping = 3.2f;
    burst.gravity = {0, -2, 0};
    burst.lifetime = {0.9f, 1.5f};
    burst.size = {0.7f, 1.35f};
    return burst;
}

void AddEffects(Node& holder) {
    Node& node = holder.AddChild("Effects");
    auto& effects = node.Add<EffectsManager>();
    AddHoleBurst(effects.pickHoleEffect, node, "HoleEffect", {"sparkle", "sparkle", "heart"},
                 {Color::white, gold, rose});
    AddHoleBurst(effects.pickHoleStarChainEffect, node, "StarEffect", {"sparkle", "star"},
                 {Color::white, gold, sky});

    AddCelebration(effects.defaultEffect, node, "MendedEffect");
    // Differs from the mended effect in its name and its stage alone; the stage lets it show above
    // the interface.
    AddCelebration(effects.perfectEffect, node, "PerfectEffect").stage = RenderStage::OverUi;
}

// One light goes to the upper left and one to the lower right, both at z -4. They start inactive,
// and PointLights keeps the references through which they can be switched on.
void AddPointLights(Node& holder) {
    Node& node = holder.AddChild("PointLights");
    auto& lights = node.Add<PointLights>();
    for (const Vec3& place : {Vec3(-4, 6, -4), Vec3(4, -5, -4)}) {
        auto& light = AddAt(node, "Light", place).Add<PointLight>();
        light.color = Color::FromHex(0xFFD98A);
        light.intensity = 0.25f;
        light.range = 12;
        light.node().SetActive(false);
        lights.pointLights.emplace_back(light);
    }
}

}  // namespace

// Overwrites these fields and leaves the rest of the config as it was.
void TuneSewing(GameConfig& config) {
    config.threadHead = needleHead;
    // A player who does not know to pull after the last hole still sees the toy close.
    config.autoTightAtTheEnd = true;
    config.autotightingDelay = 0.5f;
    // A hinged part trembles under a held pull; if that counted as moving, no early end would come.
    config.toyPartMoveThreshold = 40;
    config.useOutlinesOnWinLose = true;
}

void BuildSewingScene(Node& holder) {
    AddEffects(holder);
    AddPointLights(holder);
    holder.AddChild("SceneSwitcher").Add<SceneSwitcher>();
}

}  // namespace Brova::Content
