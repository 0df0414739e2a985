// One program run of the engine: the scene, time, pointer, routines, subsystems, the slot
// table of its handles and the frame order written in platform/engine.h. Tests create one per
// test; the program one per run. Several may live side by side: the game's code reaches the
// one in use through Engine::current() (and its handles through that one's slot table), which
// is the engine stepping, drawing, loading or making an object at the moment, else the one
// made last. Class-level fields are the program's, not an engine's: engines side by side
// share them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/FunctionRef.h"
#include "engine/LiveLists.h"
#include "engine/RandomStream.h"
#include "engine/SlotTable.h"
#include "engine/TouchLooks.h"
#include "platform/engine.h"

namespace pw {

class Assets;
class PointerRouter;
class TriggerSweep;
class TweenSystem;
class UiSystem;
class PrefsStore;
class PizzaAlbum;

struct EngineConfig {
    std::string assetsDir;  // folder holding scenes/, prefabs/, sprites/, sounds/
    // Each sound file there is its WAVE header alone, its samples kept elsewhere (the browser
    // build's data package: the page fetches the sounds themselves): a clip is as long as its
    // header says, not as far as the file goes.
    bool soundsAreHeaders = false;
    uint32_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
    PlatformKind platform = PlatformKind::Headless;
    Reachability reachability = Reachability::ViaLocalArea;
    AudioOut* audio = nullptr;      // nullptr: silent
    PrefsStorage* prefs = nullptr;  // nullptr: kept in memory for the run
    AlbumStorage* album = nullptr;  // the kept pizzas; nullptr: kept in memory for the run
    std::function<void(const std::string&)> traceSink;  // one finished trace line at a time
    std::function<void(const std::string&)> logSink;    // debug log, besides the trace
};

// The pointer as the frame sees it (step 2).
struct PointerFrame {
    bool pressed = false, held = false, released = false;
    Vec2 position;
};

// Drawn over everything and offered the pointer before the UI and the world: the
// placeholder ads of the simulated ad networks. Every backend gets them for free.
class Overlay {
public:
    virtual ~Overlay() = default;
    // True when it takes this pointer frame; nothing under it then sees the pointer.
    virtual bool routePointer(const PointerFrame& p) = 0;
    virtual void appendDraw(DrawList& out, int screenWidth, int screenHeight) const = 0;
};

// The engine is the backend's one pointer sink (engine/Backend.h has the whole contract).
class Engine : public PointerSink {
public:
    explicit Engine(EngineConfig config);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();
    // Puts `e` in use while it lives (code that reaches into one of several engines between
    // their frames), then the one in use before.
    class Use {
    public:
        explicit Use(Engine& e);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Engine* saved_;
    };

    // ---- driving the run ------------------------------------------------------------------
    void step(float dt);         // one frame, steps 1 to 10
    const DrawList& drawList();  // step 11: what to draw for the frame just stepped
    // The pointer's events as they come; reduced to one PointerFrame at the next step.
    void pointerDown(Vec2 screen) override;
    void pointerMove(Vec2 screen) override;
    void pointerUp(Vec2 screen) override;
    // Thread-safe: runs `fn` at the start of the next frame, on the main thread.
    void post(std::function<void()> fn);
    // Called by a function that post() is running: queues that same function once more, at
    // this point of the queue, as if it had posted a copy of itself, without copying it. A
    // beat that comes back every frame costs no allocation that way.
    void postAgain();
    void setScreenSize(int w, int h);
    void addOverlay(Overlay* o);
    void removeOverlay(Overlay* o);
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // ---- scenes -------------------------------------------------------------------------
    void requestScene(int buildIndex) { pendingScene_ = buildIndex; }
    int currentScene() const { return currentScene_; }
    // The file of a build index: assets/scenes/<index>_<name>.json; empty when none.
    std::string sceneFile(int buildIndex) const;
    // Loads now (between frames): the program's first scene and tests use this.
    bool loadScene(int buildIndex);
    bool loadSceneFile(const std::string& path, int buildIndex);

    // ---- objects ------------------------------------------------------------------------
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // Objects made earlier have smaller numbers: the order of objects().
    static uint64_t creationOrder(const GameObject& o) { return o.order_; }
    GameObject* find(std::string_view name) const;
    void forEachComponent(const std::function<bool(Component&)>& visit) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<ScrollRect*>& scrollViews() const { return lists_.scrollViews; }
    const std::vector<Canvas*>& canvases() const { return lists_.canvases; }
    const std::vector<ScreenCover*>& screenCovers() const { return lists_.covers; }
    const std::vector<BoxCollider2D*>& colliders() const { return lists_.colliders; }
    // Objects of a scene file are built while `loading`: no hooks run until it commits.
    bool loading() const { return loading_; }
    void beginLoading() { loading_ = true; }
    void commitLoaded(const std::vector<GameObject*>& roots);
    void discardLoaded(const std::vector<GameObject*>& roots);
    Camera* mainCamera() const;

    // ---- hooks and diagnostics ----------------------------------------------------------
    // What went wrong so far in this run, each already logged: the random player reports them.
    struct Faults {
        int hooksAbandoned = 0;  // hooks cut short by an empty handle or an exception
        int loadFaults = 0;      // scenes that could not be loaded
    };
    const Faults& faults() const { return faults_; }
    // Runs one hook of `c`, abandoning it (with one log line) if it meets an empty handle.
    void guard(Component* c, FunctionRef<void()> hook);
    // The component whose hook is running (nullptr outside hooks): callbacks it leaves behind
    // (tween completions) belong to it and are dropped if it is gone when they come due.
    Component* runningComponent() const { return running_; }
    void log(const std::string& line);
    void trace(const std::string& kind, const std::string& text);
    void componentAdded(Component& c);
    // Objects made, (de)activated or moved in the hierarchy, components added, removed or
    // switched on or off: the UI lays out again and first-frame hooks are looked for again.
    // A frame with none of that spends nothing on either.
    void hierarchyChanged();
    // A component removed or an object destroyed: there is something to free at the end of
    // the frame.
    void somethingRemoved() { freeDue_ = true; }
    // An object has gone active or inactive in the hierarchy (or is being destroyed).
    void objectActivated(GameObject& o);
    void objectDeactivated(GameObject& o);

    // ---- routines -----------------------------------------------------------------------
    // Routines stop with their object's deactivation; invokes (delayed calls) do not.
    enum class RoutineKind { Any, Routine, Invoke };
    void startRoutine(Component& owner, float seconds, std::function<void()> fn, bool realTime,
                      RoutineKind kind);
    void stopRoutines(const Component& owner, RoutineKind kind = RoutineKind::Any);

    // ---- services -----------------------------------------------------------------------
    float deltaTime() const { return dt_; }
    float unscaledDeltaTime() const { return unscaledDt_; }
    float time() const { return time_; }
    float unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s);
    int frameCount() const { return frame_; }
    const PointerFrame& pointer() const;
    // ---- device facts ---------------------------------------------------------------------
    // What the game asks of the device; the backend reads them each frame and follows them.
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool on) { cursorVisible_ = on; }
    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int t) { sleepTimeout_ = t; }
    // What the backend tells the game: from EngineConfig at the start, then on each change.
    Reachability reachability() const { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }
    PlatformKind platform() const { return platform_; }
    void setPlatform(PlatformKind p) { platform_ = p; }
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    // The game's random numbers, drawn in a fixed order from the run's seed.
    RandomStream& rng() { return rng_; }
    // A sequence of its own, made on first use (the random player's, the grown-ups' gate's):
    // what draws from it leaves the game's sequence as the seed gives it, and still shows in
    // the trace. The same seed and name give the same numbers.
    RandomStream& randomStream(const std::string& name);
    const std::string& assetsDir() const { return config_.assetsDir; }
    bool soundsAreHeaders() const { return config_.soundsAreHeaders; }
    // The run's seed: the one asked for, else the clock's (the random player plays from it too).
    uint32_t seed() const { return config_.seed; }

    Assets& assets() { return *assets_; }
    TweenSystem& tweens() { return *tweens_; }
    UiSystem& ui() { return *ui_; }
    TouchLooks& touchLooks() { return touchLooks_; }
    PrefsStore& prefs();  // read from storage at the first use
    PizzaAlbum& album();  // the same
    AudioOut* audio() const { return config_.audio; }

    // Compares the class-level fields with the last frame and traces the changed ones.
    void traceStatics(bool all);
    // Traces what each random stream drew since the last time, one line for each that drew.
    void traceRandom();

private:
    void deliverPosted();
    void runStarts();
    void runUpdates();
    void runRoutines();
    void advanceAnimations();
    void endOfFrame();
    void freeDestroyed();
    void unloadScene();
    void createBranch(GameObject& o);
    void silenceBranch(GameObject& o);
    static void makeCurrent(Engine* e);
    // The world's sprites and particles: those under an active screen cover, or the others.
    void appendWorldDraw(bool covered);
    void appendCoverBackdrop();

    // First of the members, so it goes last: objects give their slots back as they go.
    SlotTable slots_;
    EngineConfig config_;
    bool cursorVisible_ = true;
    bool multiTouch_ = true;
    int sleepTimeout_ = 0;
    Reachability reachability_;
    PlatformKind platform_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> byCreation_;  // every live component, in creation order
    // What each frame step visits: the components of active objects, by kind.
    LiveLists lists_;
    uint64_t nextOrder_ = 1;
    uint64_t nextObjectOrder_ = 1;
    bool startsDue_ = true;  // something may have become ready for its first frame
    bool freeDue_ = false;
    bool loading_ = false;
    Component* running_ = nullptr;
    bool quit_ = false;
    Faults faults_;
    int pendingScene_ = -1;
    int currentScene_ = -1;

    float dt_ = 0, unscaledDt_ = 0, time_ = 0, unscaledTime_ = 0, timeScale_ = 1;
    int frame_ = 0;
    int screenW_, screenH_;
    RandomStream rng_;
    std::vector<std::unique_ptr<RandomStream>> streams_;  // the others, in the order made

    TouchLooks touchLooks_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> delivering_;  // the ones running now; kept for its room
    static constexpr size_t kNoRepost = size_t(-1);
    size_t repostAt_ = kNoRepost;  // where postAgain() left room for the running one
    bool inDelivery_ = false;

    struct Routine {
        Ref<Component> owner;
        float due;
        bool realTime;
        RoutineKind kind;
        uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Routine> routines_;
    uint64_t routineSeq_ = 0;

    std::vector<Overlay*> overlays_;
    std::vector<std::string> lastStatics_;
    DrawList drawList_;
    // The world draw's working lists, kept between frames for their room: the items as they
    // come, and their sort keys, which are sorted instead of the much bigger items.
    struct DrawKey {
        int order;
        float z;
        uint64_t seq;
        uint32_t at;  // the item's place in worldDraw_: keeps equal ones in the order they came
    };
    std::vector<DrawItem> worldDraw_;
    std::vector<DrawKey> worldKeys_;
    std::vector<const SpriteMask*> drawMasks_;

    std::unique_ptr<Assets> assets_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<TriggerSweep> triggers_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<PizzaAlbum> album_;
};

}  // namespace pw
