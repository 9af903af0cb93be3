/*
 * Simulates particles and draws them as tinted rectangles or meshes. Each frame `OnFrame` moves
 * and ages the living first and only then emits, so a particle that it emits is drawn where it was
 * born before it first moves. `emitting_` covers the emission alone, while `playing_` lasts until
 * the last particle has died, which is when the stop action runs. Playing, bursts and rate all
 * create particles through `Emit`, which holds them to `maxParticles`.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float shortestDuration = 0.01f;

struct ParticleScratch {
    std::vector<Vertex> vertices;
};

void DrawTinted(Batcher& batcher, const Mesh& mesh, const Color& tint, const Material& material) {
    // The mesh may be shared, so a copy is tinted; one buffer serves all calls and keeps its
    // capacity between them.
    auto& vertices = Service<ParticleScratch>().vertices;
    vertices = mesh.vertices;
    for (Vertex& vertex : vertices) vertex.color = Pixel::From(vertex.color.ToColor() * tint);
    batcher.DrawTriangles(vertices, mesh.indices, nullptr, &material);
}

}  // namespace

// Particles of an earlier run stay alive. The creation index in the seed keeps emitters that start
// in the same frame from looking alike.
void ParticleEmitter::Play() {
    // Particles have random numbers of their own, so that effects never change how a game goes.
    random_.seed(
        static_cast<uint32_t>((creationIndex() << 20) + static_cast<uint64_t>(Time::frameCount())) *
        2654435761u);
    playing_ = emitting_ = true;
    time_ = owed_ = 0;
    for (const ParticleBurst& burst : bursts) {
        if (burst.time <= 0) Emit(burst.count);
    }
}

// Works without `Play` too: setting `playing_` lets `OnFrame` run the stop action once these
// particles have died. What exceeds `maxParticles` is dropped, not put off.
void ParticleEmitter::Emit(int count) {
    playing_ = true;
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) particles.push_back(Spawn());
}

Particle ParticleEmitter::Spawn() {
    // With a direction of 90 and a spread of 60, angles run from 60 to 120.
    const Vec3 way(Rotated({1, 0}, direction + Pick({-spread / 2, spread / 2})), 0);
    const Vec2 inArea{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The square root spreads particles evenly over a disc instead of crowding its middle: a
    // random share of 0.25 lands at half the radius.
    Particle particle{
        .position = Vec3(inArea * area, 0) + way * radius * std::sqrt(Pick({0, 1})),
        .velocity = way * Pick(speed),
        .size = Pick(size),
        .rotation = Pick(rotation),
        .spin = Pick(spin),
        .lifetime = Pick(lifetime),
        .color = colors.empty() ? startColor : startColor * colors[PickIndex(colors.size())],
        .spriteIndex = PickIndex(sprites.size())};
    // From here on the particle no longer depends on the node. The 0 as fourth component keeps the
    // node's position out of the velocity.
    if (worldSpace) {
        particle.position = node().ToWorld(particle.position);
        particle.velocity = node().localToWorld() * Vec4(particle.velocity, 0);
        particle.size *= node().worldScale().x;
    }
    return particle;
}

float ParticleEmitter::Pick(ParticleRange range) {
    return Lerp(range.min, range.max,
                static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

// A count of 0 must not reach the modulo; index 0 then stands for having no sprite.
size_t ParticleEmitter::PickIndex(size_t count) {
    return count == 0 ? 0 : random_() % count;
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

// Clearing everything here means that a disabled emitter starts empty again, and that its stop
// action does not run.
void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    playing_ = emitting_ = false;
}

void ParticleEmitter::OnFrame() {
    // Particles added by hand are moved even when nothing plays.
    if (!playing_ && particles.empty()) return;
    const float seconds = unscaledTime ? Time::realDeltaTime() : Time::deltaTime();
    Move(seconds);
    if (emitting_) AdvanceEmission(seconds);
    if (emitting_ || !particles.empty()) return;

    // Cleared before the stop action, so that it runs once for each playing.
    playing_ = false;
    if (stopAction == ParticleStopAction::Deactivate) node().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) Destroy(node());
}

void ParticleEmitter::Move(float seconds) {
    // The exponential makes the decay independent of the frame rate. With a damping of 4, a frame
    // of 0.25 s keeps 37% of the excess: a speed of 10 over a limit of 2 falls to about 4.9.
    const float excessKept = std::exp(-damping * seconds);
    for (Particle& particle : particles) {
        particle.velocity += gravity * seconds;
        const float pace = glm::length(particle.velocity);
        // The lower bound of 0 also ensures that the division below never meets a pace of 0.
        if (limitVelocity && pace > std::max(speedLimit, 0.0f)) {
            particle.velocity *= Lerp(speedLimit, pace, excessKept) / pace;
        }
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::AdvanceEmission(float seconds) {
    // The minimum makes each full period use up time, so the loop ends even for a duration of 0.
    const float period = std::max(duration, shortestDuration);
    // Each turn covers time up to the end of the period at most, so a long frame can span several.
    // With a looping period of 1, a time of 0.9 and a frame of 0.3, the first turn covers 0.1 and
    // the second 0.2 from the new start.
    while (emitting_ && seconds > 0) {
        const float from = time_;
        const bool endsPeriod = from + seconds >= period;
        time_ = endsPeriod ? period : from + seconds;
        seconds = endsPeriod ? seconds - (period - from) : 0;

        // At a rate of 10, a frame of 0.25 s owes 2.5: two are emitted and 0.5 is carried over.
        // Whole ones are struck off even when `maxParticles` held them back, so no backlog builds
        // up. The maximum matters when `duration` was cut below the time already reached.
        owed_ += rate * std::max(time_ - from, 0.0f);
        Emit(FloorToInt(owed_));
        owed_ -= std::floor(owed_);
        const bool restarts = endsPeriod && loop;
        // Leaving out `from` but including `time_` fires a burst once where two steps meet. Bursts
        // at 0 never fall in that span: `Play` emits them for the first period, and a restart does
        // so here.
        for (const ParticleBurst& burst : bursts) {
            if ((burst.time > from && burst.time <= time_) || (restarts && burst.time <= 0))
                Emit(burst.count);
        }
        if (restarts) time_ = 0;
        emitting_ = restarts || !endsPeriod;
    }
}

void ParticleEmitter::Draw(Batcher& batcher) {
    const Mat4 space = worldSpace ? Mat4(1) : node().localToWorld();
    // One sprite after the other, for one draw call each.
    for (size_t index = 0; index < std::max<size_t>(sprites.size(), 1); ++index) {
        const Sprite* sprite = sprites.empty() ? nullptr : sprites[index].get();
        // Width is 1 and height follows the sprite's proportions, so a particle's size is its
        // width: 64 by 32 becomes 1 by 0.5.
        const Vec2 extent(1, sprite ? sprite->size.y / sprite->size.x : 1);
        const Rect shape = Rect::FromMinMax(extent / -2.0f, extent / 2.0f);
        for (const Particle& particle : particles) {
            if (!sprites.empty() && particle.spriteIndex != index) continue;
            const float life = InverseLerp(0, particle.lifetime, particle.age);
            const Color color =
                particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life));
            const Mat4 pose = glm::rotate(glm::translate(space, particle.position),
                                          glm::radians(particle.rotation), {0, 0, 1});
            batcher.SetTransform(
                glm::scale(pose, Vec3(particle.size * sizeOverLife.Evaluate(life))));
            if (!sprite && mesh) {
                DrawTinted(batcher, *mesh, color, material);
            } else {
                batcher.DrawRect(shape, color, sprite ? sprite->texture.get() : nullptr,
                                 {0, 0, 1, 1}, &material);
            }
        }
    }
}

// Positions are already in the world with `worldSpace`, hence the identity. Without particles this
// falls back to the node's position.
Bounds ParticleEmitter::bounds() const {
    std::vector<Vec3> corners;
    for (const Particle& particle : particles) {
        const Vec3 reach(particle.size / 2, particle.size / 2, 0);
        corners.insert(corners.end(), {particle.position - reach, particle.position + reach});
    }
    return BoundsAround(corners, worldSpace ? Mat4(1) : node().localToWorld());
}

}  // namespace Engine
