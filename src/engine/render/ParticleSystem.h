// A particle emitter. Contents: settings, control, simulation state.
//
// Particles live in world space: once emitted they do not follow the emitter. Emission
// runs for `duration` seconds (again and again when looping): `rateOverTime` particles a
// second, `rateOverDistance` per world unit the emitter moves, and bursts at set times.
// Each particle starts at the emitter (within shapeRadius), with lifetime, speed, size,
// rotation and colour picked from their ranges using eng::Random (so a seeded run repeats
// exactly); it then falls with `gravity`, spins, and scales and fades from the start to
// the end of sizeOverLifetime / alphaOverLifetime. No more than maxParticles live at once.
// An object that becomes active plays again when playOnAwake is set; deactivating it
// clears its particles.
//
//   auto& ps = obj.add<eng::ParticleSystem>();
//   ps.settings().sprite = "fx/star";
//   ps.settings().loop = false;
//   ps.settings().rateOverTime = 0;
//   ps.settings().bursts = {{0.0f, 30}};
//   ps.settings().startSpeed = {200, 600};
//   ps.settings().gravity = {0, -900};
//   ps.play();
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float pick() const;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the duration
    int count = 1;
};

struct ParticleSettings {
    // ---- emitter ----
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    float rateOverTime = 10;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    // ---- where particles start and which way they go ----
    float shapeRadius = 0;                 // start anywhere in this disc around the emitter
    FloatRange directionDegrees{0, 360};   // 0 = +x, 90 = +y, turned with the emitter
    // ---- start values ----
    FloatRange lifetime{1, 1};
    FloatRange startSpeed{100, 100};       // world units per second
    FloatRange startSize{20, 20};          // world units
    FloatRange startRotation{0, 0};        // degrees
    FloatRange rotationSpeed{0, 0};        // degrees per second
    Color startColorA = Color::white();    // each particle gets a colour between A and B
    Color startColorB = Color::white();
    // ---- over the lifetime ----
    Vec2 gravity{0, 0};                    // world units per second squared
    float drag = 0;                        // fraction of speed lost per second
    FloatRange sizeOverLifetime{1, 1};     // multiplier at birth (min) and at death (max)
    FloatRange alphaOverLifetime{1, 1};    // likewise for alpha
    // ---- drawing ----
    std::string sprite;                    // empty: plain squares
    BlendMode blend = BlendMode::Alpha;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

class ParticleSystem : public Renderable {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0, spin = 0;
        Color color;
    };

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Starts (or restarts) emission from the beginning of the duration. Particles already
    // alive keep going.
    void play();
    // Stops emitting; with clear the live particles vanish too.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    // Emits n particles now, playing or not.
    void emit(int n);
    // Emitting (between play and stop, or the end of a one-shot duration).
    bool isPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float elapsed() const { return elapsed_; }

    // Advances by dt seconds (the update hook calls this with the frame's delta).
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void draw(DrawContext& ctx) override;

private:
    void spawn(int n);
    void emitOverInterval(float from, float to);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float rateDebt_ = 0;      // fractional particles carried to the next step
    float distanceDebt_ = 0;
    Vec3 lastPosition_;
    bool hasLastPosition_ = false;
    std::vector<WorldVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace eng
