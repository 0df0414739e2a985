// Tweens: move, scale, jump and recolour scene objects over time, and call back when done.
//
// A tween is started by one of the functions in pw::tween and configured through the handle
// it returns, in the same frame:
//
//   pw::tween::localJump(item.transform(), {0, 0, 0}, 2, 1, 1.0f)
//       .onComplete([this] { landed(); });
//
// Tweens run on scaled game time (a time scale of 0 freezes them) and advance once a frame,
// after the timed routines and before the animators. A tween takes its start value when it
// actually starts, that is after its delay, so an object that something else moves during
// the delay still starts from where it is. Targets are held weakly: a tween whose component
// or object is destroyed is dropped without a word and without its completion callback.
//
// Handles are small values (pool index plus generation). A handle whose tween has ended,
// was killed or was dropped is stale, and every call on it does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/SpriteRenderer.h"
#include "platform/math.h"
#include "platform/object.h"

namespace pw {

// Every ease maps 0 to 0 and 1 to 1. InOutElastic swings past both ends on the way.
enum class Ease { Default, Linear, OutQuad, InOutElastic };

// The curve of every tween that names none. One setting for the whole game, so that all the
// blinks, pulses and slides feel alike: a quick start that settles softly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Restart: every loop plays from the start value to the end value again.
// Yoyo: loops alternate, forwards then backwards.
enum class LoopType { Restart, Yoyo };

// Which tween of the pool a handle means. Generation 0 is never live, so a default handle is
// always stale.
struct TweenId {
    uint32_t index = 0;
    uint32_t gen = 0;
    friend bool operator==(TweenId, TweenId) = default;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    // Seconds of scaled time before the tween starts (and takes its start value).
    Tween& delay(float seconds);
    Tween& ease(Ease e);
    // `count` is the number of plays in all (1 = once); -1 loops forever and never completes.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    // Runs once, when the last loop ends (or on kill(true)); never for a forever loop that
    // keeps playing.
    Tween& onComplete(std::function<void()> fn);

    // Stops the tween. complete = false leaves the target where it is and skips the
    // callback; complete = true puts the target at the end value and runs the callback.
    void kill(bool complete = false);
    // A paused tween keeps its target where it is and its time where it was.
    void pause();
    void play();
    bool active() const;

    TweenId id() const { return id_; }

private:
    TweenId id_;
};

// Tweens and callbacks laid out on one timeline. A tween given to a sequence belongs to it
// from then on: it is no longer advanced by itself, and it plays when the sequence reaches
// it. Set a tween's delay, ease and loops before handing it over (a forever loop plays once
// inside a sequence).
class Sequence {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : id_(id) {}

    Sequence& append(Tween t);                           // after everything so far
    Sequence& join(Tween t);                             // together with the last appended
    Sequence& appendInterval(float seconds);             // a pause at the end
    Sequence& appendCallback(std::function<void()> fn);  // a call at the end
    Sequence& loops(int count, LoopType type = LoopType::Restart);
    Sequence& onComplete(std::function<void()> fn);
    void kill(bool complete = false);
    bool active() const;

    TweenId id() const { return id_; }

private:
    TweenId id_;
};

namespace tween {

Tween move(Transform& t, Vec3 to, float duration);  // world position
Tween localMove(Transform& t, Vec3 to, float duration);
Tween localMoveY(Transform& t, float to, float duration);
Tween scale(Transform& t, Vec3 to, float duration);  // local scale
// Hops towards `to` (world position): x and z follow the ease, y adds `jumps` arcs of height
// `power` on top and ends exactly at `to`.
Tween jump(Transform& t, Vec3 to, float power, int jumps, float duration);
Tween localJump(Transform& t, Vec3 to, float power, int jumps, float duration);
Tween color(SpriteRenderer& r, Color to, float duration);

// Every tween whose target is that component, sequences' tweens included. Returns how many.
int kill(const Component& target, bool complete = false);
int pause(const Component& target);

Sequence sequence();

// The value of an ease curve at t in [0, 1]; Default means kDefaultEase.
float evaluate(Ease e, float t);

}  // namespace tween
}  // namespace pw
