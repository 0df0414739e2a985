// Particle bursts. Random numbers come from the run's seeded generator, so a replay of the
// same inputs throws the same particles.
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace pw {

namespace {

// Uniform in [0, 1), from 24 bits of the generator: the same on every platform, which
// std::uniform_real_distribution does not promise.
float unit(RandomStream& rng) { return static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f); }

float between(RandomStream& rng, float lo, float hi) { return lo + (hi - lo) * unit(rng); }

}  // namespace

PW_TYPE(ParticleSystem)

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.setting("sprite", &ParticleSystem::sprite_)
        .setting("count", &ParticleSystem::count_, ranges::kCount)
        .setting("lifetime", &ParticleSystem::lifetime_, ranges::kSeconds)
        .setting("speed", &ParticleSystem::speed_, ranges::kWorldOffset)
        .setting("gravity", &ParticleSystem::gravity_, ranges::kWorldOffset)
        .setting("startSize", &ParticleSystem::startSize_, ranges::kWorldSize)
        .setting("endSize", &ParticleSystem::endSize_, ranges::kWorldSize)
        .setting("startColor", &ParticleSystem::startColor_)
        .setting("endColor", &ParticleSystem::endColor_)
        .setting("spread", &ParticleSystem::spread_, Range{0, 360})
        .setting("spin", &ParticleSystem::spin_)
        .setting("randomRotation", &ParticleSystem::randomRotation_)
        .setting("sortingOrder", &ParticleSystem::sortingOrder_, ranges::kOrder)
        .setting("playOnAwake", &ParticleSystem::playOnAwake_)
        .op("play", &ParticleSystem::play)
        .op("stop", &ParticleSystem::stop);
}

void ParticleSystem::onCreate() {
    if (playOnAwake_) play();
}

void ParticleSystem::play() {
    int n = std::max(count_, 0);
    // Room for the whole burst now, so that no frame of the effect allocates.
    particles_.reserve(n);
    motion_.reserve(n);
    particles_.clear();
    motion_.clear();
    if (lifetime_ <= 0) return;
    Vec3 origin = transform().position();
    float up = transform().worldRotation() + 90;
    for (int i = 0; i < n; ++i) emit(origin, up);
}

void ParticleSystem::emit(Vec3 origin, float baseAngle) {
    RandomStream& rng = Engine::current().rng();
    float angle = (baseAngle + between(rng, -spread_ / 2, spread_ / 2)) * kDeg2Rad;
    float speed = between(rng, std::min(speed_.x, speed_.y), std::max(speed_.x, speed_.y));
    Particle p;
    p.position = origin;
    p.size = startSize_;
    p.color = startColor_;
    if (randomRotation_) p.rotation = between(rng, 0, 360);
    Motion m;
    m.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
    m.spin = unit(rng) < 0.5f ? -spin_ : spin_;
    particles_.push_back(p);
    motion_.push_back(m);
}

void ParticleSystem::stop() {
    particles_.clear();
    motion_.clear();
}

void ParticleSystem::advance(float dt) {
    if (!isActiveAndEnabled()) return;  // a hidden effect holds still, like a paused one
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Motion m = motion_[i];
        m.age += dt;
        if (m.age >= lifetime_) continue;  // done: dropped, the rest close up in order
        Particle p = particles_[i];
        m.velocity.y -= gravity_ * dt;
        p.position = p.position + m.velocity * dt;
        p.rotation = wrap360(p.rotation + m.spin * dt);
        float f = m.age / lifetime_;
        p.size = lerp(startSize_, endSize_, f);
        p.color = lerp(startColor_, endColor_, f);
        particles_[kept] = p;
        motion_[kept] = m;
        ++kept;
    }
    particles_.resize(kept);
    motion_.resize(kept);
}

}  // namespace pw
