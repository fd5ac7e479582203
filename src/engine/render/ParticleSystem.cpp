/*
 * Emits, moves and draws short-lived quads in world space. Each update passes the frame's delta to
 * simulate, which first ages and moves the living particles, then removes the dead, then emits by
 * distance and finally by time and bursts. All emission goes through spawn, which enforces the
 * particle limit and picks the start values. draw rebuilds one batch of quads from the current
 * particles and submits it, once per clip piece when masks apply.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SpriteMask.h"

namespace eng {

// Ends given in reverse order work too. Equal ends draw no random number, so widening a fixed
// range shifts the rest of a seeded sequence.
float FloatRange::pick() const { return min == max ? min : Random::range(std::min(min, max), std::max(min, max)); }

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    rateDebt_ = 0;
    distanceDebt_ = 0;
    // Starting from the current position keeps movement made before play() from emitting
    // particles.
    lastPosition_ = transform().position();
    hasLastPosition_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::emit(int n) {
    if (n > 0) spawn(n);
}

void ParticleSystem::onEnable() {
    if (settings_.playOnAwake) play();
}

void ParticleSystem::onDisable() { stop(true); }

void ParticleSystem::update() {
    simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::spawn(int n) {
    // Requests beyond the limit are dropped, not queued: with 990 of 1000 alive, a burst of 30
    // adds 10.
    int room = std::max(0, settings_.maxParticles - static_cast<int>(particles_.size()));
    n = std::min(n, room);
    if (n <= 0) return;
    const Transform& t = transform();
    Vec3 origin = t.position();
    float turn = t.eulerAngles().z;
    const ParticleSettings& s = settings_;
    for (int i = 0; i < n; ++i) {
        Particle p;
        Vec3 at = origin;
        if (s.shapeRadius > 0) {
            // Uniform over the disc, not bunched at the centre.
            float r = s.shapeRadius * std::sqrt(Random::value());
            float a = Random::range(0.0f, 2 * kPi);
            at.x += std::cos(a) * r;
            at.y += std::sin(a) * r;
        }
        float dir = (s.directionDegrees.pick() + turn) * kDeg2Rad;
        float speed = s.startSpeed.pick();
        p.position = at;
        p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed};
        // The floor keeps the age / lifetime division in draw valid when the range yields zero or
        // less.
        p.lifetime = std::max(1e-3f, s.lifetime.pick());
        p.size = s.startSize.pick();
        p.rotation = s.startRotation.pick();
        p.spin = s.rotationSpeed.pick();
        p.color = s.startColorA == s.startColorB ? s.startColorA
                                                 : Color::lerp(s.startColorA, s.startColorB, Random::value());
        particles_.push_back(p);
    }
}

void ParticleSystem::emitOverInterval(float from, float to) {
    // The interval is half-open, so a burst on the boundary between two steps fires once, in the
    // later one.
    for (const ParticleBurst& b : settings_.bursts)
        if (b.time >= from && b.time < to) spawn(b.count);
    // At 10 a second and steps of 0.016 s the debt grows by 0.16; the seventh step reaches 1.12,
    // emits one and carries 0.12.
    rateDebt_ += settings_.rateOverTime * (to - from);
    if (rateDebt_ >= 1) {
        int n = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(n);
        spawn(n);
    }
}

void ParticleSystem::simulate(float dt) {
    dt *= settings_.simulationSpeed;
    if (dt <= 0) return;
    const ParticleSettings& s = settings_;
    // Clamped at zero so that strong drag over a long step stops a particle instead of reversing
    // it: drag 2 over 0.6 s would give -0.2.
    float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += s.gravity * dt;
        p.velocity *= keep;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles for this step's new
    // particles.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    Vec3 here = transform().position();
    if (playing_ && s.rateOverDistance > 0 && hasLastPosition_) {
        // Moving 120 units at 0.02 per unit adds 2.4: two particles appear, both around the
        // emitter's current position, and 0.4 carries over.
        distanceDebt_ += (here - lastPosition_).length() * s.rateOverDistance;
        if (distanceDebt_ >= 1) {
            int n = static_cast<int>(distanceDebt_);
            distanceDebt_ -= static_cast<float>(n);
            spawn(n);
        }
    }
    lastPosition_ = here;
    hasLastPosition_ = true;

    // Walk the duration in pieces so a long step that crosses the end of a cycle still
    // fires the next cycle's bursts.
    float duration = std::max(s.duration, 0.01f);
    // With a duration of 5, elapsed_ at 4.9 and a step of 0.3, a looping emitter covers 4.9 to 5,
    // then 0 to 0.2, firing a burst set at 0.
    float remaining = dt;
    while (playing_ && remaining > 0) {
        float step = std::min(remaining, duration - elapsed_);
        emitOverInterval(elapsed_, elapsed_ + step);
        elapsed_ += step;
        remaining -= step;
        // The tolerance ends the cycle even if rounding leaves elapsed_ a hair short of the
        // duration.
        if (elapsed_ >= duration - 1e-6f) {
            if (s.loop) elapsed_ = 0;
            else playing_ = false;
        }
    }
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const ParticleSettings& s = settings_;
    TextureRegion reg;
    if (!s.sprite.empty())
        if (const SpriteInfo* info = ctx.findSprite(s.sprite)) reg = ctx.region(*info);
    verts_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        float t = clamp01(p.age / p.lifetime);
        float half = p.size * lerp(s.sizeOverLifetime.min, s.sizeOverLifetime.max, t) * 0.5f;
        Color c = p.color;
        c.a *= lerp(s.alphaOverLifetime.min, s.alphaOverLifetime.max, t);
        if (half <= 0 || c.a <= 0) continue;
        float cs = std::cos(p.rotation * kDeg2Rad) * half, sn = std::sin(p.rotation * kDeg2Rad) * half;
        // Corners (-1,-1), (-1,1), (1,1), (1,-1) turned by the particle's rotation.
        const float cx[4] = {-1, -1, 1, 1}, cy[4] = {-1, 1, 1, -1};
        // v runs downwards in the texture, so the two lower corners take v1 and the upper ones v0.
        const float us[4] = {reg.u0, reg.u0, reg.u1, reg.u1}, vs[4] = {reg.v1, reg.v0, reg.v0, reg.v1};
        int base = static_cast<int>(verts_.size());
        for (int k = 0; k < 4; ++k) {
            WorldVertex v;
            // cs and sn already include the half size. At size 20 turned by 90 degrees they are 0
            // and 10, so corner (-1, -1) lands at (10, -10) from the centre.
            v.position = {p.position.x + cx[k] * cs - cy[k] * sn, p.position.y + cx[k] * sn + cy[k] * cs,
                          p.position.z};
            v.color = c;
            v.uv = {us[k], vs[k]};
            verts_.push_back(v);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (indices_.empty()) return;
    ctx.setBlend(s.blend);
    auto drawAll = [&] {
        ctx.drawTriangles(verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), reg.texture);
    };
    if (s.maskInteraction == MaskInteraction::None) {
        drawAll();
        return;
    }
    static thread_local std::vector<Rect> pieces;
    Rect area{-kDesignWidth * 0.5f, -kDesignHeight * 0.5f, kDesignWidth, kDesignHeight};
    SpriteMask::regions(ctx, s.maskInteraction, area, pieces);
    // The vertices are in world space, so the same batch serves every piece; only the clip
    // changes, and each push needs its pop before the next piece.
    for (const Rect& r : pieces) {
        ctx.pushClip(r);
        drawAll();
        ctx.popClip();
    }
}

}  // namespace eng
