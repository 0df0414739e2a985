// The frame loop and the scene it runs. The order of a frame is written in platform/engine.h;
// step() calls each numbered step there in that order: a private function here, or the room
// that owns it (PointerRouter for 2 and 5, TriggerSweep for 4, TweenSystem for 8).
#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/BuiltinTypes.h"
#include "engine/PizzaAlbum.h"
#include "engine/PointerRouter.h"
#include "engine/PrefsStore.h"
#include "engine/SlotTable.h"
#include "engine/TriggerSweep.h"
#include "engine/TweenSystem.h"
#include "engine/UiSystem.h"

namespace pw {

namespace {
Engine* g_current = nullptr;
std::vector<Engine*> g_engines;  // every engine alive, the newest last
int enginesMade = 0;             // in this process, gone ones too
}  // namespace

void Engine::makeCurrent(Engine* e) {
    g_current = e;
    SlotTable::use(e ? &e->slots_ : nullptr);
}

Engine::Use::Use(Engine& e) : saved_(g_current) { makeCurrent(&e); }

Engine::Use::~Use() {
    // The one in use before may have gone meanwhile: then the newest left takes over.
    bool alive = std::find(g_engines.begin(), g_engines.end(), saved_) != g_engines.end();
    makeCurrent(alive ? saved_ : (g_engines.empty() ? nullptr : g_engines.back()));
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      reachability_(config_.reachability),
      platform_(config_.platform),
      screenW_(config_.screenWidth),
      screenH_(config_.screenHeight),
      rng_("game", std::mt19937(config_.seed)) {
    g_engines.push_back(this);
    makeCurrent(this);
    registerBuiltinTypes();
    // Class-level fields hold their initial values in a new process: only an engine made
    // after another puts back what the earlier ones changed (and makes every type for it).
    if (enginesMade++ > 0) registry::resetStatics();
    // Their changes are only ever traced: without a trace they are not followed at all.
    if (config_.traceSink)
        for (auto* t : registry::all())
            for (auto& s : t->statics) lastStatics_.push_back(s.show());
    assets_ = std::make_unique<Assets>(*this);
    tweens_ = std::make_unique<TweenSystem>();
    ui_ = std::make_unique<UiSystem>();
    router_ = std::make_unique<PointerRouter>(*this);
    triggers_ = std::make_unique<TriggerSweep>();
}

PrefsStore& Engine::prefs() {
    // Read on first use, not at start-up: a run that never touches the preferences never
    // reads (or complains about) the file, and the trace starts with the first scene.
    if (!prefs_)
        prefs_ = std::make_unique<PrefsStore>(
            config_.prefs, [this](const std::string& l) { log(l); },
            [this](const std::string& k, std::optional<int> v) {
                trace("pref", k + " " + (v ? std::to_string(*v) : "removed"));
            });
    return *prefs_;
}

PizzaAlbum& Engine::album() {
    // A record may name only a picture the game has: one from elsewhere would draw nothing.
    if (!album_)
        album_ = std::make_unique<PizzaAlbum>(
            config_.album,
            [this](const std::string& picture) {
                std::error_code ec;
                return std::filesystem::is_regular_file(assets_->fullPath(picture), ec);
            },
            [this](const std::string& l) { log(l); });
    return *album_;
}

Engine::~Engine() {
    // Its objects give their slots back to its own table.
    makeCurrent(this);
    // Objects go first: their components may still hold handles into the subsystems' state.
    byCreation_.clear();
    lists_.clear();
    objects_.clear();
    routines_.clear();
    triggers_.reset();
    router_.reset();
    ui_.reset();
    tweens_.reset();
    std::erase(g_engines, this);
    makeCurrent(g_engines.empty() ? nullptr : g_engines.back());
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

// ---- the frame ------------------------------------------------------------------------------

void Engine::step(float dt) {
    Use use(*this);
    unscaledDt_ = dt;
    dt_ = dt * timeScale_;
    time_ += dt_;
    unscaledTime_ += unscaledDt_;
    deliverPosted();                     // 1
    router_->read();                     // 2
    runStarts();                         // 3
    triggers_->run(lists_.colliders);    // 4
    router_->route(overlays_);           // 5
    runUpdates();                        // 6
    runRoutines();                       // 7
    tweens_->advance(dt_, unscaledDt_);  // 8
    advanceAnimations();                 // 9
    endOfFrame();                        // 10
    traceStatics(false);
    traceRandom();
    ++frame_;
}

void Engine::deliverPosted() {
    {
        // The two lists trade places: neither gives up its room, so a steady frame's posts
        // allocate nothing.
        std::lock_guard<std::mutex> lock(postedMutex_);
        delivering_.swap(posted_);
    }
    inDelivery_ = true;
    for (auto& fn : delivering_) {
        repostAt_ = kNoRepost;
        guard(nullptr, fn);
        if (repostAt_ == kNoRepost) continue;
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted_[repostAt_] = std::move(fn);
    }
    inDelivery_ = false;
    repostAt_ = kNoRepost;
    delivering_.clear();
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::postAgain() {
    if (!inDelivery_ || repostAt_ != kNoRepost) return;
    std::lock_guard<std::mutex> lock(postedMutex_);
    repostAt_ = posted_.size();
    posted_.emplace_back();  // its place in the queue; filled once it has returned
}

void Engine::pointerDown(Vec2 p) { router_->pointerDown(p); }
void Engine::pointerMove(Vec2 p) { router_->pointerMove(p); }
void Engine::pointerUp(Vec2 p) { router_->pointerUp(p); }
const PointerFrame& Engine::pointer() const { return router_->frame(); }

void Engine::runStarts() {
    // A component becomes ready only by a change of the hierarchy: without one, nothing to do.
    if (!startsDue_) return;
    startsDue_ = false;
    // Components a first-frame hook adds wait for the next frame.
    lists_.walk(lists_.unstarted, nextOrder_ - 1, [this](Component* c) {
        if (c->removed_ || c->started_ || !c->created_ || !c->isActiveAndEnabled()) return;
        c->started_ = true;
        guard(c, [c] { c->onStart(); });
    });
    std::erase_if(lists_.unstarted, [](Component* c) { return c->started_ || c->removed_; });
}

void Engine::addOverlay(Overlay* o) {
    if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}

void Engine::removeOverlay(Overlay* o) { std::erase(overlays_, o); }

void Engine::runUpdates() {
    // Components added by a hook join from the next frame on.
    lists_.walk(lists_.updating, nextOrder_ - 1, [this](Component* c) {
        if (c->removed_ || !c->started_ || !c->isActiveAndEnabled()) return;
        guard(c, [c] { c->onUpdate(); });
    });
}

void Engine::startRoutine(Component& owner, float seconds, std::function<void()> fn, bool realTime,
                          RoutineKind kind) {
    float now = realTime ? unscaledTime_ : time_;
    routines_.push_back(
        {Ref<Component>(&owner), now + seconds, realTime, kind, ++routineSeq_, std::move(fn)});
}

void Engine::stopRoutines(const Component& owner, RoutineKind kind) {
    SlotId id = owner.slot();
    std::erase_if(routines_, [&](const Routine& r) {
        return r.owner.id() == id && (kind == RoutineKind::Any || r.kind == kind);
    });
}

void Engine::runRoutines() {
    // Only routines already due when the step began run now; one started by a routine that
    // runs now waits at least until the next frame.
    std::vector<Routine> due;
    for (auto it = routines_.begin(); it != routines_.end();) {
        float now = it->realTime ? unscaledTime_ : time_;
        if (it->due <= now + 1e-6f) {
            due.push_back(std::move(*it));
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Routine& a, const Routine& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& r : due) {
        Component* c = r.owner.get();
        if (!c) continue;
        if (r.kind == RoutineKind::Routine && !c->gameObject().activeInHierarchy()) continue;
        guard(c, r.fn);
    }
}

void Engine::advanceAnimations() {
    lists_.walk(lists_.animating, nextOrder_ - 1, [this](const LiveLists::Animated& an) {
        Component* c = an.component;
        if (c->removed_ || !c->started_ || !c->isActiveAndEnabled()) return;
        if (Animator* a = an.animator)
            guard(c, [&] { a->advance(dt_); });
        else
            an.particles->advance(dt_);
    });
    ui_->advance(dt_, unscaledDt_);
    touchLooks_.advance(unscaledDt_);
}

void Engine::endOfFrame() {
    if (freeDue_) freeDestroyed();
    if (pendingScene_ >= 0) {
        int s = pendingScene_;
        pendingScene_ = -1;
        loadScene(s);
    }
}

void Engine::freeDestroyed() {
    freeDue_ = false;
    auto gone = [](const Component* c) { return c->removed_; };
    std::erase_if(byCreation_, gone);
    lists_.dropRemoved();
    for (auto& o : objects_) {
        if (o->destroyed_) {
            if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
            continue;
        }
        std::erase_if(o->components_, [](auto& c) { return c->removed_; });
    }
    std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

// ---- objects and scenes ------------------------------------------------------------------

GameObject* Engine::createObject(const std::string& name, GameObject* parent) {
    Use use(*this);
    objects_.push_back(std::make_unique<GameObject>(name));
    GameObject* o = objects_.back().get();
    o->order_ = nextObjectOrder_++;
    hierarchyChanged();
    if (parent) o->setParent(parent, false);
    return o;
}

void Engine::componentAdded(Component& c) {
    c.order_ = nextOrder_++;
    hierarchyChanged();
    byCreation_.push_back(&c);
    // Sorted into the frame's lists once, here, rather than asked of every component in
    // every frame; one being loaded, or on an inactive object, joins when its object goes live.
    if (!loading_ && c.gameObject().activeInHierarchy()) lists_.add(c);
}

void Engine::hierarchyChanged() {
    ui_->markChanged();
    startsDue_ = true;
}

void Engine::objectActivated(GameObject& o) {
    if (loading_ || !o.activeInHierarchy()) return;
    lists_.relist(o);
    createBranch(o);
}

void Engine::createBranch(GameObject& o) {
    if (loading_ || !o.activeInHierarchy()) return;
    o.createComponents();
    // Copy: a created hook may change the hierarchy.
    std::vector<GameObject*> kids = o.children_;
    for (GameObject* k : kids)
        if (!k->destroyed_ && k->activeInHierarchy()) createBranch(*k);
}

void Engine::objectDeactivated(GameObject& o) {
    lists_.relist(o);
    silenceBranch(o);
}

void Engine::silenceBranch(GameObject& o) {
    for (Component* c : o.components()) {
        stopRoutines(*c, RoutineKind::Routine);
        // A hidden object falls silent, as its sound would in any player's ears.
        if (auto* a = dynamic_cast<AudioSource*>(c)) a->stop();
    }
    router_->objectDeactivated(o);
    for (GameObject* k : o.children_) silenceBranch(*k);
}

void Engine::commitLoaded(const std::vector<GameObject*>& roots) {
    loading_ = false;
    hierarchyChanged();
    for (GameObject* r : roots)
        if (!r->destroyed_) objectActivated(*r);
}

void Engine::discardLoaded(const std::vector<GameObject*>& roots) {
    loading_ = false;
    for (GameObject* r : roots) r->destroy();
    freeDestroyed();
}

GameObject* Engine::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Engine::forEachComponent(const std::function<bool(Component&)>& visit) const {
    for (Component* c : byCreation_)
        if (!c->removed_ && !visit(*c)) return;
}

Camera* Engine::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* cam : lists_.cameras) {
        if (!cam->isActiveAndEnabled()) continue;
        if (cam->gameObject().compareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

void Engine::setTimeScale(float s) {
    if (s == timeScale_) return;
    timeScale_ = s;
    trace("timescale", showFloat(s));
}

void Engine::setScreenSize(int w, int h) {
    if (std::max(1, w) != screenW_ || std::max(1, h) != screenH_) ui_->markChanged();
    screenW_ = std::max(1, w);
    screenH_ = std::max(1, h);
}

}  // namespace pw
