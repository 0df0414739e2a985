// The tween handle and the functions that start tweens. Every call goes to the running
// engine's tween system; without an engine, or on a stale handle, nothing happens.
#include "platform/tween.h"

#include "engine/Engine.h"
#include "engine/TweenSystem.h"

namespace pw {
namespace {

// Tests for an engine before asking for it, so handles can still be used after the engine is gone.
TweenSystem* system() { return Engine::exists() ? &Engine::current().tweens() : nullptr; }

using Kind = TweenSystem::Kind;

// Packs the target into the four numbers a tween record holds, with the last left at 0. Power and
// jump count are passed on for the two jump kinds and stay 0 for the others.
Tween startVec3(Kind kind, Transform& t, Vec3 to, float duration, float power = 0, int jumps = 0) {
    TweenSystem* s = system();
    if (!s) return {};
    return Tween(s->start({kind, &t, {to.x, to.y, to.z, 0}, duration, power, jumps}));
}

}  // namespace

// The setters return this handle even when the tween has ended, so a chain of calls needs no
// checks. A negative delay is stored as 0.
Tween& Tween::delay(float seconds) {
    if (auto* s = system()) s->setDelay(id_, seconds);
    return *this;
}

Tween& Tween::ease(Ease e) {
    if (auto* s = system()) s->setEase(id_, e);
    return *this;
}

// A negative count is stored as -1, and 0 is raised to 1.
Tween& Tween::loops(int count, LoopType type) {
    if (auto* s = system()) s->setLoops(id_, count, type);
    return *this;
}

// Replaces any earlier callback. The component running at this moment is noted as its owner, and
// the callback is skipped if that owner is gone when the tween ends.
Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* s = system()) s->setOnComplete(id_, std::move(fn));
    return *this;
}

// With `complete` the tween jumps to its end and its callback runs; without it the tween stops
// where it is, silently. A vanished target gets neither.
void Tween::kill(bool complete) {
    if (auto* s = system()) s->kill(id_, complete);
}

void Tween::pause() {
    if (auto* s = system()) s->setPaused(id_, true);
}

void Tween::play() {
    if (auto* s = system()) s->setPaused(id_, false);
}

// True for a paused or delayed tween as well, since it only asks whether the record still exists.
bool Tween::active() const {
    auto* s = system();
    return s && s->active(id_);
}

namespace tween {

Tween move(Transform& t, Vec3 to, float duration) { return startVec3(Kind::Move, t, to, duration); }

Tween localMove(Transform& t, Vec3 to, float duration) {
    return startVec3(Kind::LocalMove, t, to, duration);
}

Tween localMoveY(Transform& t, float to, float duration) {
    // The single target value travels in x, even though this kind moves y.
    return startVec3(Kind::LocalMoveY, t, {to, 0, 0}, duration);
}

Tween scale(Transform& t, Vec3 to, float duration) {
    return startVec3(Kind::Scale, t, to, duration);
}

Tween jump(Transform& t, Vec3 to, float power, int jumps, float duration) {
    return startVec3(Kind::Jump, t, to, duration, power, jumps);
}

Tween localJump(Transform& t, Vec3 to, float power, int jumps, float duration) {
    return startVec3(Kind::LocalJump, t, to, duration, power, jumps);
}

Tween color(SpriteRenderer& r, Color to, float duration) {
    TweenSystem* s = system();
    if (!s) return {};
    return Tween(s->start({Kind::Color, &r, {to.r, to.g, to.b, to.a}, duration}));
}

// Returns how many tweens were ended. Those inside a sequence count too, but the sequence itself
// has no target and is not matched.
int kill(const Component& target, bool complete) {
    TweenSystem* s = system();
    return s ? s->killTarget(target, complete) : 0;
}

// The count includes tweens that were already paused.
int pause(const Component& target) {
    TweenSystem* s = system();
    return s ? s->pauseTarget(target) : 0;
}

Sequence sequence() {
    TweenSystem* s = system();
    return s ? Sequence(s->startSequence()) : Sequence();
}

}  // namespace tween
}  // namespace pw
