// The frame loop and the scene it runs. The order of a frame is written in platform/engine.h;
// each numbered step there is one private function here, called in that order by step().
#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/BuiltinTypes.h"
#include "engine/PizzaAlbum.h"
#include "engine/PrefsStore.h"
#include "engine/SceneLoader.h"
#include "engine/TweenSystem.h"
#include "engine/UiSystem.h"

namespace pw {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config)
    : reachability(config.reachability),
      platform(config.platform),
      config_(std::move(config)),
      screenW_(config_.screenWidth),
      screenH_(config_.screenHeight),
      rng_("game", std::mt19937(config_.seed)) {
    if (g_current) throw std::logic_error("only one engine may run at a time");
    g_current = this;
    registerBuiltinTypes();
    registry::resetStatics();
    for (auto* t : registry::all())
        for (auto& s : t->statics) lastStatics_.push_back(s.show());
    assets_ = std::make_unique<Assets>(*this);
    tweens_ = std::make_unique<TweenSystem>();
    ui_ = std::make_unique<UiSystem>();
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
    // Objects go first: their components may still hold handles into the subsystems' state.
    byCreation_.clear();
    lists_ = {};
    objects_.clear();
    routines_.clear();
    ui_.reset();
    tweens_.reset();
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

// ---- the frame ------------------------------------------------------------------------------

void Engine::step(float dt) {
    unscaledDt_ = dt;
    dt_ = dt * timeScale_;
    time_ += dt_;
    unscaledTime_ += unscaledDt_;
    deliverPosted();                     // 1
    readPointer();                       // 2
    runStarts();                         // 3
    runTriggers();                       // 4
    routePointer();                      // 5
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

void Engine::pointerDown(Vec2 p) { pointerQueue_.push_back({PointerEvent::Down, p}); }
void Engine::pointerMove(Vec2 p) { pointerQueue_.push_back({PointerEvent::Move, p}); }
void Engine::pointerUp(Vec2 p) { pointerQueue_.push_back({PointerEvent::Up, p}); }

void Engine::readPointer() {
    // A press and its release never share a frame, and a press is read where it happened:
    // moves that came after it in the same frame wait for the next one. So every component
    // sees both edges, at the spots the finger touched.
    pointer_.pressed = pointer_.released = false;
    size_t used = 0;
    while (used < pointerQueue_.size()) {
        const PointerEvent& ev = pointerQueue_[used];
        if (ev.type == PointerEvent::Down) {
            if (pointerIsDown_) {  // a second press without a release: treat it as a move
                pointerPos_ = ev.pos;
                ++used;
                continue;
            }
            pointerIsDown_ = pointer_.pressed = true;
            pointerPos_ = ev.pos;
            ++used;
            break;
        }
        if (ev.type == PointerEvent::Up) {
            ++used;
            if (!pointerIsDown_) continue;
            pointerIsDown_ = false;
            pointer_.released = true;
            pointerPos_ = ev.pos;
            break;
        }
        pointerPos_ = ev.pos;
        ++used;
    }
    pointerQueue_.erase(pointerQueue_.begin(), pointerQueue_.begin() + used);
    pointer_.held = pointerIsDown_;
    pointer_.position = pointerPos_;
}

void Engine::runStarts() {
    // A component becomes ready only by a change of the hierarchy: without one, nothing to do.
    if (!startsDue_) return;
    startsDue_ = false;
    // By index: a first-frame hook may add components, which wait for the next frame.
    std::vector<Component*>& list = lists_.unstarted;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->removed_ || c->started_ || !c->created_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        guard(c, [c] { c->onStart(); });
    }
    std::erase_if(list, [](Component* c) { return c->started_ || c->removed_; });
}

namespace {
uint64_t pairKey(SlotId a, SlotId b) {
    uint32_t lo = std::min(a.index, b.index), hi = std::max(a.index, b.index);
    return (uint64_t(hi) << 32) | lo;
}

void sendTrigger(BoxCollider2D* self, BoxCollider2D* other,
                 void (Component::*hook)(BoxCollider2D&)) {
    if (!self || !other || !self->isActiveAndEnabled()) return;
    for (Component* c : self->gameObject().components()) {
        if (!c->isActiveAndEnabled()) continue;
        Engine::current().guard(c, [&] { (c->*hook)(*other); });
    }
}

bool hasNaN(const Rect& r) { return r.x != r.x || r.y != r.y || r.w != r.w || r.h != r.h; }
// A box's extent along the sweep's axis, low end first, whatever the sign of its size.
struct Span {
    float lo, hi;
};
Span span(const Rect& r, bool alongY) {
    float from = alongY ? r.y : r.x, size = alongY ? r.h : r.w;
    return {std::min(from, from + size), std::max(from, from + size)};
}
}  // namespace

// Sweep and prune: with the boxes in order of their low edges along one axis, a box can only
// touch those whose low edge comes before its high one, so the work grows with the colliders
// and the pairs that touch, not with every pair there is. The axis is the one the boxes are
// spread wider along, where fewer of them share a stretch. The pairs come out in the
// colliders' creation order, as comparing each with every later one would give them.
void Engine::findTouchingPairs() {
    TriggerScratch& t = triggerScratch_;
    t.byLeft.clear();
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (uint32_t i = 0; i < t.live.size(); ++i) {
        const Rect& b = t.boxes[i];
        if (hasNaN(b)) continue;  // a box of NaN touches nothing
        Vec2 c = b.center();
        if (t.byLeft.empty()) minX = maxX = c.x, minY = maxY = c.y;
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        t.byLeft.push_back(i);
    }
    const bool alongY = maxY - minY > maxX - minX;
    std::sort(t.byLeft.begin(), t.byLeft.end(), [&](uint32_t a, uint32_t b) {
        float la = span(t.boxes[a], alongY).lo, lb = span(t.boxes[b], alongY).lo;
        return la != lb ? la < lb : a < b;
    });
    t.touching.clear();
    for (size_t a = 0; a < t.byLeft.size(); ++a) {
        uint32_t i = t.byLeft[a];
        float edge = span(t.boxes[i], alongY).hi;
        for (size_t b = a + 1; b < t.byLeft.size() && span(t.boxes[t.byLeft[b]], alongY).lo <= edge;
             ++b) {
            uint32_t j = t.byLeft[b];
            uint32_t lo = std::min(i, j), hi = std::max(i, j);
            BoxCollider2D *p = t.live[lo], *q = t.live[hi];
            if ((p->isTrigger() || q->isTrigger()) && &p->gameObject() != &q->gameObject() &&
                t.boxes[lo].overlaps(t.boxes[hi]))
                t.touching.emplace_back(lo, hi);
        }
    }
    std::sort(t.touching.begin(), t.touching.end());
}

namespace {
using PairIndex = std::vector<std::pair<uint64_t, uint32_t>>;

// Every pair of the list by its key, so looking one up costs a binary search.
void indexPairs(const std::vector<std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>>& list,
                PairIndex& index) {
    index.clear();
    for (uint32_t i = 0; i < list.size(); ++i)
        index.emplace_back(pairKey(list[i].first.id(), list[i].second.id()), i);
    std::sort(index.begin(), index.end());
}

bool holds(const std::vector<std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>>& list,
           const PairIndex& index, const std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>& p) {
    uint64_t k = pairKey(p.first.id(), p.second.id());
    auto at = std::lower_bound(index.begin(), index.end(), std::pair<uint64_t, uint32_t>{k, 0});
    // More than one entry has this key only when a slot has since been reused.
    for (; at != index.end() && at->first == k; ++at) {
        const auto& q = list[at->second];
        if (q.first.id() == p.first.id() && q.second.id() == p.second.id()) return true;
    }
    return false;
}
}  // namespace

void Engine::runTriggers() {
    TriggerScratch& t = triggerScratch_;
    t.live.clear();
    for (BoxCollider2D* b : lists_.colliders)
        if (b->isActiveAndEnabled()) t.live.push_back(b);
    t.boxes.resize(t.live.size());
    for (size_t i = 0; i < t.live.size(); ++i) t.boxes[i] = t.live[i]->bounds();

    // Only a pair with a trigger in it can touch; pairs go in the colliders' creation order.
    findTouchingPairs();
    t.now.clear();
    for (auto [i, j] : t.touching) t.now.emplace_back(t.live[i], t.live[j]);

    indexPairs(overlaps_, t.indexBefore);
    indexPairs(t.now, t.indexNow);
    for (auto& p : t.now)
        if (!holds(overlaps_, t.indexBefore, p)) {
            sendTrigger(p.first.get(), p.second.get(), &Component::onTriggerEnter);
            sendTrigger(p.second.get(), p.first.get(), &Component::onTriggerEnter);
        }
    for (auto& p : t.now)
        if (holds(overlaps_, t.indexBefore, p)) {
            sendTrigger(p.first.get(), p.second.get(), &Component::onTriggerStay);
            sendTrigger(p.second.get(), p.first.get(), &Component::onTriggerStay);
        }
    for (auto& p : overlaps_)
        if (!holds(t.now, t.indexNow, p)) {
            sendTrigger(p.first.get(), p.second.get(), &Component::onTriggerExit);
            sendTrigger(p.second.get(), p.first.get(), &Component::onTriggerExit);
        }
    overlaps_.swap(t.now);
}

void Engine::addOverlay(Overlay* o) {
    if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}

void Engine::removeOverlay(Overlay* o) { std::erase(overlays_, o); }

void Engine::routePointer() {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        if ((*it)->routePointer(pointer_)) {
            pressTarget_.reset();
            return;
        }
    }
    if (ScreenCover::active()) {
        coverPointer();
        return;
    }
    ui_->refresh();
    bool uiTook = ui_->routePointer(pointer_);
    if (pointer_.pressed) {
        pressTarget_.reset();
        Camera* cam = mainCamera();
        if (!uiTook && cam) {
            Vec3 w = cam->screenToWorld({pointer_.position.x, pointer_.position.y, 0});
            if (BoxCollider2D* hit = topColliderAt({w.x, w.y})) {
                pressTarget_ = &hit->gameObject();
                sendPointer(pressTarget_.get(), &Component::onPointerDown);
            }
        }
    } else if (pointer_.held && pressTarget_) {
        sendPointer(pressTarget_.get(), &Component::onPointerDrag);
    }
    if (pointer_.released && pressTarget_) {
        sendPointer(pressTarget_.get(), &Component::onPointerUp);
        pressTarget_.reset();
    }
}

void Engine::coverPointer() {
    ui_->coverPointer();
    // A gesture the cover cuts short ends as if the finger had been lifted: a dragged piece
    // goes home instead of hanging where the cover found it.
    if (GameObject* held = pressTarget_.get()) {
        pressTarget_.reset();
        sendPointer(held, &Component::onPointerUp);
    }
}

BoxCollider2D* Engine::topColliderAt(Vec2 world) const {
    BoxCollider2D* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    for (BoxCollider2D* b : lists_.colliders) {
        if (!b->isActiveAndEnabled() || !b->overlapPoint(world)) continue;
        auto* r = b->getComponent<SpriteRenderer>();
        int order = r ? r->sortingOrder() : 0;
        float z = b->transform().position().z;
        // Later objects win ties: they are drawn over the earlier ones.
        if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = b, bestOrder = order, bestZ = z;
        }
    }
    return best;
}

void Engine::sendPointer(GameObject* target, void (Component::*hook)()) {
    if (!target || !target->activeInHierarchy()) return;
    for (Component* c : target->components()) {
        if (!c->isActiveAndEnabled()) continue;
        guard(c, [&] { (c->*hook)(); });
    }
}

void Engine::runUpdates() {
    // By index: components added by a hook join from the next frame on.
    const std::vector<Component*>& list = lists_.updating;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->removed_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        guard(c, [c] { c->onUpdate(); });
    }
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
    const std::vector<Animated>& list = lists_.animating;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i].component;
        if (c->removed_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        if (Animator* a = list[i].animator)
            guard(c, [&] { a->advance(dt_); });
        else
            list[i].particles->advance(dt_);
    }
    ui_->advance(dt_, unscaledDt_);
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
    std::erase_if(lists_.unstarted, gone);
    std::erase_if(lists_.updating, gone);
    std::erase_if(lists_.animating, [](const Animated& a) { return a.component->removed_; });
    std::erase_if(lists_.drawn, [](const Drawn& d) { return d.component->removed_; });
    std::erase_if(lists_.masks, gone);
    std::erase_if(lists_.colliders, gone);
    std::erase_if(lists_.cameras, gone);
    std::erase_if(lists_.canvases, gone);
    std::erase_if(lists_.covers, gone);
    std::erase_if(lists_.scrollViews, gone);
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
    // every frame.
    lists_.unstarted.push_back(&c);
    if (c.type().updates) lists_.updating.push_back(&c);
    auto* animator = dynamic_cast<Animator*>(&c);
    auto* particles = dynamic_cast<ParticleSystem*>(&c);
    if (animator || particles) lists_.animating.push_back({&c, animator, particles});
    auto* sprite = dynamic_cast<SpriteRenderer*>(&c);
    if (sprite || particles) lists_.drawn.push_back({&c, sprite, particles});
    if (auto* m = dynamic_cast<SpriteMask*>(&c)) lists_.masks.push_back(m);
    if (auto* b = dynamic_cast<BoxCollider2D*>(&c)) lists_.colliders.push_back(b);
    if (auto* cam = dynamic_cast<Camera*>(&c)) lists_.cameras.push_back(cam);
    if (auto* cv = dynamic_cast<Canvas*>(&c)) lists_.canvases.push_back(cv);
    if (auto* sc = dynamic_cast<ScreenCover*>(&c)) lists_.covers.push_back(sc);
    if (auto* s = dynamic_cast<ScrollRect*>(&c)) lists_.scrollViews.push_back(s);
}

void Engine::hierarchyChanged() {
    ui_->markChanged();
    startsDue_ = true;
}

void Engine::objectActivated(GameObject& o) {
    if (loading_ || !o.activeInHierarchy()) return;
    o.createComponents();
    // Copy: a created hook may change the hierarchy.
    std::vector<GameObject*> kids = o.children_;
    for (GameObject* k : kids)
        if (!k->destroyed_ && k->activeInHierarchy()) objectActivated(*k);
}

void Engine::objectDeactivated(GameObject& o) {
    for (Component* c : o.components()) {
        stopRoutines(*c, RoutineKind::Routine);
        // A hidden object falls silent, as its sound would in any player's ears.
        if (auto* a = dynamic_cast<AudioSource*>(c)) a->stop();
    }
    if (pressTarget_.get() == &o) pressTarget_.reset();
    for (GameObject* k : o.children_) objectDeactivated(*k);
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

GameObject* Engine::find(const std::string& name) const {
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

std::string Engine::sceneFile(int buildIndex) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::path(config_.assetsDir) / "scenes";
    std::string prefix = std::to_string(buildIndex) + "_";
    std::vector<std::string> found;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        std::string n = entry.path().filename().string();
        if (n.rfind(prefix, 0) == 0 && entry.path().extension() == ".json")
            found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

void Engine::unloadScene() {
    // A gesture in progress belongs to the scene that is going away.
    ui_->clear();
    pressTarget_.reset();
    for (auto& o : objects_)
        if (!o->parent_ && !o->kept_) o->destroy();
    freeDestroyed();
}

bool Engine::loadScene(int buildIndex) {
    std::string file = sceneFile(buildIndex);
    if (file.empty()) {
        ++faults_.loadFaults;
        log("no scene file for build index " + std::to_string(buildIndex));
        return false;
    }
    return loadSceneFile(file, buildIndex);
}

bool Engine::loadSceneFile(const std::string& path, int buildIndex) {
    unloadScene();
    std::vector<std::string> errors;
    if (!SceneLoader::load(*this, path, errors)) {
        ++faults_.loadFaults;
        for (auto& e : errors) log(e);
        return false;
    }
    currentScene_ = buildIndex;
    trace("scene", std::to_string(buildIndex));
    return true;
}

// ---- diagnostics -------------------------------------------------------------------------

namespace {
std::string fieldAt(const Component& c, const void* where) {
    for (auto& f : c.type().fields)
        if (f.holds && f.holds(c, where)) return f.name;
    return {};
}
}  // namespace

void Engine::guard(Component* c, FunctionRef<void()> hook) {
    struct Running {
        Component*& slot;
        Component* saved;
        ~Running() { slot = saved; }
    } running{running_, running_};
    if (c) running_ = c;
    try {
        hook();
    } catch (const EmptyHandle& e) {
        ++faults_.hooksAbandoned;
        // Name the field: first the running component's own, then any component's (a
        // callback may reach through another), then the class-level fields.
        std::string type, field, object;
        auto name = [&](Component& k) {
            std::string f = fieldAt(k, e.where());
            if (f.empty()) return false;
            type = k.type().name, field = f, object = k.gameObject().name();
            return true;
        };
        if (!(c && !c->removed_ && name(*c))) {
            forEachComponent([&](Component& k) { return !name(k); });
        }
        if (field.empty()) {
            for (auto* t : registry::all())
                for (auto& s : t->statics)
                    if (field.empty() && s.holds(e.where())) type = t->name, field = s.name;
            if (c && !c->removed_) object = c->gameObject().name();
        }
        if (type.empty() && c && !c->removed_) type = c->type().name;
        if (type.empty()) type = "callback";
        std::string on = " on \"" + (object.empty() ? "?" : object) + "\"; hook abandoned";
        if (field.empty())
            // A handle the hook looked up itself (a component fetched from another object).
            log(type + ": a looked-up " + e.kind() + " is empty" + on);
        else
            log(type + "." + field + " is empty" + on);
    } catch (const std::exception& e) {
        ++faults_.hooksAbandoned;
        std::string where = c && !c->removed_
                                ? c->type().name + " on \"" + c->gameObject().name() + "\""
                                : std::string("callback");
        log(where + ": " + e.what() + "; hook abandoned");
    }
}

void Engine::log(const std::string& line) {
    trace("log", line);
    if (config_.logSink) config_.logSink(line);
}

void Engine::trace(const std::string& kind, const std::string& text) {
    if (config_.traceSink) config_.traceSink(std::to_string(frame_) + " " + kind + " " + text);
}

void Engine::traceStatics(bool all) {
    size_t i = 0;
    for (auto* t : registry::all()) {
        for (auto& s : t->statics) {
            if (i >= lastStatics_.size()) lastStatics_.push_back(s.show());
            if (all) trace("static", t->name + "." + s.name + " " + lastStatics_[i]);
            ++i;
        }
    }
    i = 0;
    for (auto* t : registry::all()) {
        for (auto& s : t->statics) {
            std::string v = s.show();
            if (v != lastStatics_[i]) {
                trace("static", t->name + "." + s.name + " " + v);
                lastStatics_[i] = std::move(v);
            }
            ++i;
        }
    }
}

RandomStream& Engine::randomStream(const std::string& name) {
    for (auto& s : streams_)
        if (s->name() == name) return *s;
    // Seeded by the run's seed and the first four letters of the name.
    uint32_t tag = 0;
    for (size_t i = 0; i < 4; ++i) tag = tag << 8 | (i < name.size() ? uint8_t(name[i]) : 0u);
    std::seed_seq seq{config_.seed, tag};
    streams_.push_back(std::make_unique<RandomStream>(name, std::mt19937(seq)));
    return *streams_.back();
}

void Engine::traceRandom() {
    auto traceOne = [this](RandomStream& s) {
        if (s.drawn() == 0) return;
        std::string line = s.takeSummary();
        trace("random", line);
    };
    traceOne(rng_);
    for (auto& s : streams_) traceOne(*s);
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
