// The pool of tween records and the frame step that advances them.
#include "engine/TweenSystem.h"

#include <algorithm>

#include "engine/Engine.h"

namespace pw {
namespace {

// Generations come from one counter for every run, so a handle kept from an earlier engine
// (a test's, say) never matches a tween of a later one. 0 is skipped: it means "no tween".
uint32_t nextGeneration() {
    static uint32_t counter = 0;
    if (++counter == 0) ++counter;
    return counter;
}

}  // namespace

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() { clear(); }

void TweenSystem::advance(float dt, float unscaledDt) {
    (void)unscaledDt;  // tweens follow game time only
    // Only the tweens running when the step began move this frame; the callbacks below may
    // start more, which wait for the next frame.
    const size_t count = active_.size();
    // Every start value is taken before any tween writes this frame, so two tweens started
    // together on one target start from the same value.
    for (size_t i = 0; i < count && i < active_.size(); ++i) takeStartIfDue(active_[i], dt);
    for (size_t i = 0; i < count && i < active_.size(); ++i) {
        const TweenId id = active_[i];
        const Node* n = get(id);
        if (!n || n->owner.gen != 0) continue;
        if (n->kind == Kind::Sequence) {
            if (!n->paused) advanceSequence(id, dt);
        } else {
            advanceTween(id, dt);
        }
    }
    std::erase_if(active_, [this](TweenId id) {
        const Node* n = get(id);
        return !n || n->owner.gen != 0;
    });
}

void TweenSystem::clear() {
    for (uint32_t i = 0; i < nodes_.size(); ++i) release(i);
    active_.clear();
}

// ---- pool -------------------------------------------------------------------------------------

TweenId TweenSystem::acquire(Kind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    Node& n = nodes_[index];
    std::vector<Item> items = std::move(n.items);  // keeps its capacity for the next sequence
    n = Node{};
    n.items = std::move(items);
    n.gen = nextGeneration();
    n.live = true;
    n.kind = kind;
    return {index, n.gen};
}

void TweenSystem::release(uint32_t index) {
    Node& n = nodes_[index];
    if (!n.live) return;
    n.live = false;
    n.target.reset();
    n.onComplete = nullptr;
    n.onCompleteOwner = {};
    for (const Item& item : n.items)
        if (get(item.child)) release(item.child.index);
    n.items.clear();
    free_.push_back(index);
}

TweenSystem::Node* TweenSystem::get(TweenId id) {
    if (id.gen == 0 || id.index >= nodes_.size()) return nullptr;
    Node& n = nodes_[id.index];
    return n.live && n.gen == id.gen ? &n : nullptr;
}

const TweenSystem::Node* TweenSystem::get(TweenId id) const {
    return const_cast<TweenSystem*>(this)->get(id);
}

// Ends a record. The callback is taken out first: it may start tweens that reuse this very
// record.
void TweenSystem::finish(TweenId id, bool runCallback) {
    Node* n = get(id);
    if (!n) return;
    std::function<void()> fn = std::move(n->onComplete);
    CallbackOwner owner = n->onCompleteOwner;
    release(id.index);
    if (runCallback && fn) TweenSystem::runCallback(owner, fn);
}

TweenSystem::CallbackOwner TweenSystem::CallbackOwner::current() {
    Component* c = Engine::current().runningComponent();
    return c ? CallbackOwner{true, Ref<Component>(c)} : CallbackOwner{};
}

void TweenSystem::runCallback(const CallbackOwner& owner, const std::function<void()>& fn) {
    if (owner.gone()) return;
    Engine::current().guard(owner.who.get(), fn);
}

// ---- handles ----------------------------------------------------------------------------------

TweenId TweenSystem::start(const Setup& setup) {
    if (!setup.target) return {};
    TweenId id = acquire(setup.kind);
    Node& n = nodes_[id.index];
    n.target = Ref<Component>(setup.target);
    n.to = setup.to;
    n.duration = std::max(0.0f, setup.duration);
    n.power = setup.power;
    n.jumps = setup.jumps;
    active_.push_back(id);
    return id;
}

TweenId TweenSystem::startSequence() {
    TweenId id = acquire(Kind::Sequence);
    active_.push_back(id);
    return id;
}

bool TweenSystem::active(TweenId id) const { return get(id) != nullptr; }

void TweenSystem::setDelay(TweenId id, float seconds) {
    if (Node* n = get(id); n && n->kind != Kind::Sequence) n->delay = std::max(0.0f, seconds);
}

void TweenSystem::setEase(TweenId id, Ease e) {
    if (Node* n = get(id)) n->ease = e;
}

void TweenSystem::setLoops(TweenId id, int count, LoopType type) {
    Node* n = get(id);
    if (!n) return;
    n->loops = count < 0 ? -1 : std::max(1, count);
    n->loopType = type;
}

void TweenSystem::setOnComplete(TweenId id, std::function<void()> fn) {
    if (Node* n = get(id)) {
        n->onComplete = std::move(fn);
        n->onCompleteOwner = CallbackOwner::current();
    }
}

void TweenSystem::setPaused(TweenId id, bool paused) {
    if (Node* n = get(id)) n->paused = paused;
}

void TweenSystem::kill(TweenId id, bool complete) {
    Node* n = get(id);
    if (!n) return;
    if (!alive(*n)) return release(id.index);  // a vanished target gets no callback
    if (complete) {
        if (n->kind == Kind::Sequence) {
            sequenceToEnd(id);
        } else {
            jumpToEnd(id);
        }
    }
    finish(id, complete);
}

// The pool is walked by index: callbacks run by kill(true) may add records as we go.
int TweenSystem::killTarget(const Component& target, bool complete) {
    int count = 0;
    for (uint32_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (!n.live || n.kind == Kind::Sequence || !(n.target.id() == target.slot())) continue;
        kill({i, n.gen}, complete);
        ++count;
    }
    return count;
}

bool TweenSystem::settling(const Component& target) const {
    for (const Node& n : nodes_) {
        if (!n.live || n.kind == Kind::Sequence || n.kind == Kind::Color) continue;
        if (!(n.target.id() == target.slot())) continue;
        const Node* clock = n.owner.gen ? get(n.owner) : &n;
        if (!clock || clock->paused || clock->loops < 0) continue;
        // A tween still in its delay has not moved anything yet.
        if (clock == &n && (!n.started || n.elapsed < n.delay)) continue;
        return true;
    }
    return false;
}

int TweenSystem::pauseTarget(const Component& target) {
    int count = 0;
    for (Node& n : nodes_) {
        if (!n.live || n.kind == Kind::Sequence || !(n.target.id() == target.slot())) continue;
        n.paused = true;
        ++count;
    }
    return count;
}

}  // namespace pw
