// The tweens of one program run: a pool of tween and sequence records, advanced once a frame
// (frame step 8) on scaled time. The handles of platform/tween.h reach it through
// Engine::current().tweens().
//
// Records come from a pool and go back to it when they end, so starting and finishing tweens
// every frame allocates nothing once the pool is warm. A handle names a record by index and
// generation; a record that ended gets a new generation when it is used again, so old handles
// go stale instead of reaching someone else's tween.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/handle.h"
#include "platform/tween.h"

namespace pw {

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Frame step 8: every tween moves on by `dt` of scaled time; completion callbacks run
    // here, each through the engine's hook guard. Tweens started by those callbacks wait for
    // the next frame.
    void advance(float dt, float unscaledDt);
    // Drops every tween without completing it (scene unload, end of run).
    void clear();

    // ---- for the handles of platform/tween.h ------------------------------------------------
    enum class Kind : uint8_t {
        Move,
        LocalMove,
        LocalMoveY,
        Scale,
        Jump,
        LocalJump,
        Color,
        Sequence
    };
    struct Setup {
        Kind kind = Kind::Move;
        Component* target = nullptr;
        std::array<float, 4> to{};  // Vec3 ends use x, y, z; LocalMoveY uses to[0]
        float duration = 0;
        float power = 0;  // jumps only
        int jumps = 0;
    };
    TweenId start(const Setup& setup);
    TweenId startSequence();

    bool active(TweenId id) const;
    void setDelay(TweenId id, float seconds);
    void setEase(TweenId id, Ease e);
    void setLoops(TweenId id, int count, LoopType type);
    void setOnComplete(TweenId id, std::function<void()> fn);
    void setPaused(TweenId id, bool paused);
    void kill(TweenId id, bool complete);
    int killTarget(const Component& target, bool complete);
    int pauseTarget(const Component& target);
    // Whether a tween with an end (not a forever loop) is moving, scaling or jumping the
    // target now: it is on its way somewhere, not at rest.
    bool settling(const Component& target) const;

    void append(TweenId sequence, TweenId tween, bool join);
    void appendInterval(TweenId sequence, float seconds);
    void appendCallback(TweenId sequence, std::function<void()> fn);

    // Records ever made (live or waiting for reuse), and those in use now.
    size_t poolSize() const { return nodes_.size(); }
    size_t liveCount() const { return nodes_.size() - free_.size(); }

private:
    // Float frame steps add up to a hair under a round duration; this much short still counts
    // as there, so a one-second tween ends on the 60th frame at 60 Hz.
    static constexpr double kEps = 1e-5;

    // The component that set a callback: when it is gone by the time the callback comes
    // due, the callback is dropped (it would run on a freed component).
    struct CallbackOwner {
        bool set = false;
        Ref<Component> who;
        static CallbackOwner current();
        bool gone() const { return set && !who; }
    };
    static void runCallback(const CallbackOwner& owner, const std::function<void()>& fn);

    // One entry of a sequence's timeline: a tween (child) or a callback (child.gen == 0).
    struct Item {
        double at = 0;
        TweenId child;
        std::function<void()> fn;
        CallbackOwner owner;
    };

    struct Node {
        uint32_t gen = 0;
        bool live = false;
        bool paused = false;
        bool started = false;  // start values taken (a sequence: its first frame has run)
        Kind kind = Kind::Move;
        Ease ease = Ease::Default;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        float delay = 0;
        float duration = 0;
        // Seconds played since the tween was started, its delay included. In a sequence the
        // sequence keeps the time, and `applied` is the play time last written (-1: none).
        double elapsed = 0;
        double applied = -1;
        TweenId owner;  // the sequence holding this tween, if any
        Ref<Component> target;
        std::array<float, 4> from{}, to{};
        float power = 0;
        int jumps = 0;
        std::function<void()> onComplete;
        CallbackOwner onCompleteOwner;
        // Sequences only.
        std::vector<Item> items;
        double lastStart = 0;
    };

    // Pool.
    TweenId acquire(Kind kind);
    void release(uint32_t index);
    Node* get(TweenId id);
    const Node* get(TweenId id) const;
    void finish(TweenId id, bool runCallback);

    // Plain tweens (TweenSystemPlay.cpp).
    void takeStartIfDue(TweenId id, float dt);
    void advanceTween(TweenId id, float dt);
    void jumpToEnd(TweenId id);
    static bool alive(const Node& n);
    static double playTime(const Node& n);
    static float progressAt(const Node& n, double t);
    static float finalProgress(const Node& n);
    static void takeStart(Node& n);
    static void write(Node& n, float progress);

    // Sequences (TweenSystemSequence.cpp).
    void advanceSequence(TweenId id, double dt);
    bool playInstant(TweenId id);
    bool playRange(TweenId id, double from, double to);
    bool playPass(TweenId id, int64_t pass, double from, double to);
    bool fireCallbackItem(TweenId id, size_t item, double time, double position);
    bool applyChildren(TweenId id, double position);
    bool applyChild(TweenId id, size_t item, double position, bool rewinding);
    void runChildCallback(TweenId child);
    void sequenceToEnd(TweenId id);

    std::deque<Node> nodes_;  // a deque, so a record stays put while callbacks add more
    std::vector<uint32_t> free_;
    std::vector<TweenId> active_;  // top-level tweens and sequences, in start order
};

}  // namespace pw
