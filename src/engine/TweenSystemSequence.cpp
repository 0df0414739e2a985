// Sequences: tweens and callbacks on one timeline, with restart or yoyo loops.
//
// A sequence keeps one clock. Each frame it walks from where it was to where it is now, pass
// by pass (a pass is one play of the timeline, forwards or, on odd yoyo passes, backwards),
// runs the callbacks it crosses in the order it crosses them, and sets every tween it holds
// to the value for the new time. A tween takes its start value the first time the clock
// reaches it and keeps it for later passes, so every pass plays the same.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/TweenSystem.h"

namespace pw {

void TweenSystem::advanceSequence(TweenId id, double dt) {
    Node* s = get(id);
    const double from = s->started ? s->elapsed : -1.0;  // -1: nothing played yet
    s->started = true;
    if (s->duration <= kEps) {
        if (playInstant(id) && get(id)->loops >= 0) finish(id, true);
        return;
    }
    const double total = playTime(*s);
    double to = std::max(from, 0.0) + dt;
    if (to > total - kEps) to = total;
    if (playRange(id, from, to) && to >= total) finish(id, true);
}

// kill(true): play on to the end (for a forever loop, the end of the pass under way), so
// every callback on the way runs and every tween lands where the sequence would leave it.
void TweenSystem::sequenceToEnd(TweenId id) {
    Node* s = get(id);
    const double from = s->started ? s->elapsed : -1.0;
    s->started = true;
    if (s->duration <= kEps) {
        playInstant(id);
        return;
    }
    const double d = s->duration;
    double to = playTime(*s);
    if (s->loops < 0) to = (std::floor(std::max(from, 0.0) / d) + 1) * d;
    playRange(id, from, to);
}

// A timeline of callbacks alone has no length: every loop of it plays at once (a forever
// loop plays once a frame).
bool TweenSystem::playInstant(TweenId id) {
    const int passes = std::max(1, get(id)->loops);
    for (int pass = 0; pass < passes; ++pass)
        if (!playPass(id, pass, -1.0, 0.0)) return false;
    return true;
}

// Plays the clock from `from` to `to`; false when a callback ended the sequence.
bool TweenSystem::playRange(TweenId id, double from, double to) {
    const Node* s = get(id);
    const double d = s->duration;
    for (int64_t pass = from <= 0 ? 0 : int64_t(std::floor(from / d));; ++pass) {
        if (s->loops >= 0 && pass >= s->loops) return true;
        const double end = double(pass + 1) * d;
        if (!playPass(id, pass, from, std::min(to, end))) return false;
        if (to <= end) return true;
        from = end;
        s = get(id);
    }
}

// One pass, or the part of it between `from` and `to` (clock times). A callback exactly at
// the start of a pass runs when the pass is entered; one exactly where the clock stopped last
// frame has already run.
bool TweenSystem::playPass(TweenId id, int64_t pass, double from, double to) {
    const Node* s = get(id);
    const double d = s->duration;
    const double passStart = double(pass) * d;
    const bool backwards = s->loopType == LoopType::Yoyo && pass % 2 == 1;
    const bool entering = passStart >= from;
    const double lo = from - passStart, hi = to - passStart;  // times within the pass
    const size_t count = s->items.size();
    for (size_t k = 0; k < count; ++k) {
        const size_t i = backwards ? count - 1 - k : k;
        s = get(id);
        if (i >= s->items.size() || s->items[i].child.gen != 0) continue;
        const double at = s->items[i].at;
        const double local = backwards ? d - at : at;
        if (local > hi + kEps || (!entering && local <= lo + kEps)) continue;
        if (!fireCallbackItem(id, i, passStart + local, at)) return false;
    }
    get(id)->elapsed = to;
    return applyChildren(id, backwards ? d - hi : hi);
}

// Brings the tweens to the moment of the callback, then runs it. The callback is taken out
// while it runs (it may add to this very sequence) and put back for the next pass.
bool TweenSystem::fireCallbackItem(TweenId id, size_t item, double time, double position) {
    if (!applyChildren(id, position)) return false;
    Node* s = get(id);
    s->elapsed = time;
    std::function<void()> fn = std::move(s->items[item].fn);
    CallbackOwner owner = s->items[item].owner;
    if (fn) runCallback(owner, fn);
    s = get(id);
    if (!s) return false;
    if (item < s->items.size() && !s->items[item].fn) s->items[item].fn = std::move(fn);
    return !s->paused;
}

// Tweens going back (a yoyo's backward pass, or the jump to the next restart pass) are set
// latest first, those going forwards earliest first. So when several tweens of a sequence
// drive the same value, the one that is playing at this moment writes last and wins.
bool TweenSystem::applyChildren(TweenId id, double position) {
    for (size_t i = get(id)->items.size(); i-- > 0;)
        if (!applyChild(id, i, position, true)) return false;
    for (size_t i = 0; i < get(id)->items.size(); ++i)
        if (!applyChild(id, i, position, false)) return false;
    return true;
}

bool TweenSystem::applyChild(TweenId id, size_t item, double position, bool rewinding) {
    const TweenId childId = get(id)->items[item].child;
    const double local = position - get(id)->items[item].at;
    Node* c = get(childId);
    if (!c) return true;  // a callback, or a tween killed by itself
    if (!alive(*c)) {
        release(childId.index);
        return true;
    }
    if (c->paused) return true;
    if (!c->started) {
        if (rewinding || local < c->delay - kEps) return true;  // not reached yet
        takeStart(*c);
        c->started = true;
    }
    const double length = playTime(*c);
    const double t = std::clamp(local - c->delay, 0.0, length);
    if (t == c->applied || (t < c->applied) != rewinding) return true;
    const bool ends = t >= length - kEps && c->applied < length - kEps;
    write(*c, progressAt(*c, t));
    c->applied = t;
    if (ends) runChildCallback(childId);
    return get(id) != nullptr;
}

// A tween of a sequence calls back each time the sequence plays it to its end. The callback
// is kept for the next pass.
void TweenSystem::runChildCallback(TweenId child) {
    Node* c = get(child);
    if (!c->onComplete) return;
    std::function<void()> fn = std::move(c->onComplete);
    CallbackOwner owner = c->onCompleteOwner;
    runCallback(owner, fn);
    if (Node* back = get(child); back && !back->onComplete) back->onComplete = std::move(fn);
}

// ---- building -------------------------------------------------------------------------------

void TweenSystem::append(TweenId sequence, TweenId tween, bool join) {
    Node* s = get(sequence);
    Node* c = get(tween);
    if (!s || !c || s->kind != Kind::Sequence || c->kind == Kind::Sequence || c->owner.gen != 0)
        return;
    if (c->loops < 0) c->loops = 1;  // a timeline needs an end
    c->owner = sequence;
    c->elapsed = 0;
    c->started = false;
    c->applied = -1;
    const double at = join ? s->lastStart : double(s->duration);
    s->items.push_back({at, tween, {}, {}});
    s->lastStart = at;
    s->duration = float(std::max(double(s->duration), at + c->delay + playTime(*c)));
}

void TweenSystem::appendInterval(TweenId sequence, float seconds) {
    if (Node* s = get(sequence); s && s->kind == Kind::Sequence)
        s->duration += std::max(0.0f, seconds);
}

void TweenSystem::appendCallback(TweenId sequence, std::function<void()> fn) {
    if (Node* s = get(sequence); s && s->kind == Kind::Sequence)
        s->items.push_back({double(s->duration), {}, std::move(fn), CallbackOwner::current()});
}

}  // namespace pw
