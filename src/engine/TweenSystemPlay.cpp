// Playing one tween: where it is in its loops, and writing that to its target.
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/TweenSystem.h"
#include "platform/SpriteRenderer.h"

namespace pw {
namespace {

using Four = std::array<float, 4>;

Four four(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Four four(Color c) { return {c.r, c.g, c.b, c.a}; }

// Unlike a plain lerp, lands on `b` bit for bit at t = 1: a + (b - a) can round away from b.
float lerpExact(float a, float b, float t) { return t == 1 ? b : lerp(a, b, t); }

Vec3 lerpVec3(const Four& a, const Four& b, float t) {
    return {lerpExact(a[0], b[0], t), lerpExact(a[1], b[1], t), lerpExact(a[2], b[2], t)};
}

Color lerpColor(const Four& a, const Four& b, float t) {
    return {lerpExact(a[0], b[0], t), lerpExact(a[1], b[1], t), lerpExact(a[2], b[2], t),
            lerpExact(a[3], b[3], t)};
}

// Hops ride on the straight path; at either end they vanish exactly, so a jump lands
// precisely on its end value.
Vec3 hoppedPath(Vec3 straight, float power, int jumps, float e) {
    if (e != 0 && e != 1)
        straight.y += power * std::fabs(std::sin(std::numbers::pi_v<float> * float(jumps) * e));
    return straight;
}

bool oddPass(double pass) { return std::fmod(pass, 2.0) == 1.0; }

}  // namespace

bool TweenSystem::alive(const Node& n) { return n.kind == Kind::Sequence || n.target.get(); }

double TweenSystem::playTime(const Node& n) {
    if (n.loops < 0) return std::numeric_limits<double>::infinity();
    return double(n.duration) * n.loops;
}

// Where a tween is `t` seconds after its delay, as a fraction of the way from its start
// value to its end value (before easing).
float TweenSystem::progressAt(const Node& n, double t) {
    if (n.duration <= 0 || (n.loops >= 0 && t >= playTime(n) - kEps)) return finalProgress(n);
    const double cycles = t / n.duration;
    const double pass = std::floor(cycles);
    const double f = cycles - pass;
    return float(n.loopType == LoopType::Yoyo && oddPass(pass) ? 1 - f : f);
}

// Where a tween ends: at its end value, except a yoyo with an even number of plays, which
// comes home. A forever loop ends where the pass playing now would end.
float TweenSystem::finalProgress(const Node& n) {
    if (n.loopType != LoopType::Yoyo) return 1;
    if (n.loops >= 0) return n.loops % 2 == 0 ? 0 : 1;
    if (n.duration <= 0) return 1;
    const double t = std::max(0.0, n.elapsed - n.delay);
    return oddPass(std::floor(t / n.duration)) ? 0 : 1;
}

void TweenSystem::takeStartIfDue(TweenId id, float dt) {
    Node* n = get(id);
    if (!n || n->owner.gen != 0 || n->kind == Kind::Sequence || n->started || n->paused ||
        !alive(*n))
        return;
    if (n->elapsed + dt >= n->delay - kEps) {
        takeStart(*n);
        n->started = true;
    }
}

void TweenSystem::advanceTween(TweenId id, float dt) {
    Node* n = get(id);
    if (!alive(*n)) return release(id.index);  // dropped without a word
    if (n->paused) return;
    n->elapsed += dt;
    if (!n->started) {
        if (n->elapsed < n->delay - kEps) return;
        takeStart(*n);
        n->started = true;
    }
    const double t = n->elapsed - n->delay;
    if (n->loops >= 0 && t >= playTime(*n) - kEps) {
        write(*n, finalProgress(*n));
        finish(id, true);
    } else {
        write(*n, progressAt(*n, t));
    }
}

void TweenSystem::jumpToEnd(TweenId id) {
    Node* n = get(id);
    if (!n->started) {
        takeStart(*n);
        n->started = true;
    }
    write(*n, finalProgress(*n));
}

void TweenSystem::takeStart(Node& n) {
    Component* c = n.target.get();
    if (n.kind == Kind::Color) {
        n.from = four(static_cast<SpriteRenderer*>(c)->color());
        return;
    }
    if (n.kind == Kind::Sequence) return;
    const Transform& tr = *static_cast<Transform*>(c);
    switch (n.kind) {
        case Kind::Move:
        case Kind::Jump:
            n.from = four(tr.position());
            break;
        case Kind::LocalMove:
        case Kind::LocalJump:
            n.from = four(tr.localPosition());
            break;
        case Kind::LocalMoveY:
            n.from[0] = tr.localPosition().y;
            break;
        case Kind::Scale:
            n.from = four(tr.localScale());
            break;
        case Kind::Color:
        case Kind::Sequence:
            break;
    }
}

void TweenSystem::write(Node& n, float progress) {
    const float e = tween::evaluate(n.ease, progress);
    Component* c = n.target.get();
    if (n.kind == Kind::Color) {
        static_cast<SpriteRenderer*>(c)->setColor(lerpColor(n.from, n.to, e));
        return;
    }
    if (n.kind == Kind::Sequence) return;
    Transform& tr = *static_cast<Transform*>(c);
    Vec3 p = lerpVec3(n.from, n.to, e);
    switch (n.kind) {
        case Kind::Move:
            tr.setPosition(p);
            break;
        case Kind::LocalMove:
            tr.setLocalPosition(p);
            break;
        case Kind::LocalMoveY: {
            Vec3 local = tr.localPosition();
            local.y = lerpExact(n.from[0], n.to[0], e);
            tr.setLocalPosition(local);
            break;
        }
        case Kind::Scale:
            tr.setLocalScale(p);
            break;
        case Kind::Jump:
            tr.setPosition(hoppedPath(p, n.power, n.jumps, e));
            break;
        case Kind::LocalJump:
            tr.setLocalPosition(hoppedPath(p, n.power, n.jumps, e));
            break;
        case Kind::Color:
        case Kind::Sequence:
            break;
    }
}

}  // namespace pw
