#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct Mesh;
struct Sprite;

struct Particle {
    Vec3 position{0, 0, 0};  // In the emitter's space, or the world's with `worldSpace`.
    Vec3 velocity{0, 0, 0};
    float size = 1;  // Its width.
    float rotation = 0;
    float spin = 0;  // Degrees a second.
    float age = 0;
    float lifetime = 1;
    Color color{1, 1, 1, 1};
    size_t spriteIndex = 0;
};

/// A value that is drawn anew for each particle.
struct ParticleRange {
    float min = 0, max = 0;

    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleStopAction { Nothing, Deactivate, Destroy };

/// Emits, moves and draws particles in the plane of its node. Lengths are in the node's units:
/// world units in the world, layout units under a canvas.
class ParticleEmitter : public Renderer {
public:
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    bool worldSpace = false;  // Particles stay behind when the node moves.
    /// What happens to the node once emission has ended and the last particle has died.
    ParticleStopAction stopAction = ParticleStopAction::Nothing;
    int maxParticles = 256;

    float rate = 0;  // Particles a second.
    std::vector<ParticleBurst> bursts;
    float radius = 0;  // Particles start this far out at most, along their direction,
    Vec2 area{0, 0};   // from a point in a centred box of this size.
    float direction = 90;
    float spread = 360;  // The whole angle of the fan around `direction`.

    ParticleRange lifetime = 1;
    ParticleRange speed = 1;
    ParticleRange size = 1;
    ParticleRange rotation = 0;
    ParticleRange spin = 0;
    Color startColor{1, 1, 1, 1};
    std::vector<Color> colors;  // When given, `startColor` tints one of these.

    Vec3 gravity{0, 0, 0};
    /// While `limitVelocity` is on, speed above `speedLimit` decays at `damping` per second.
    bool limitVelocity = false;
    float speedLimit = 0;
    float damping = 4;
    /// Factors by the share of a particle's life.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);

    /// Each particle shows one of the sprites; without any, the mesh or a square, in the material.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<Mesh> mesh;

    /// The live particles, oldest first. They may be changed freely.
    std::vector<Particle> particles;

    /// Starts emission from its beginning; bursts at time 0 appear at once.
    void Play();
    /// Ends emission; the particles live on.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    bool isPlaying() const { return playing_; }

    void Draw(Batcher& batcher) override;
    Bounds bounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Move(float seconds);
    void AdvanceEmission(float seconds);
    Particle Spawn();
    float Pick(ParticleRange range);
    size_t PickIndex(size_t count);

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;  // The fraction of a particle that `rate` has built up.
    std::minstd_rand random_;
};

}  // namespace Engine
