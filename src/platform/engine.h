// The engine as game code sees it: scene objects and components (object.h), their
// descriptions (describe.h), the built-in components, and the program-wide services below.
//
// Frame order. One step(dt) runs a frame; every backend calls it:
//   1. Deliver queued events from outside (ad SDK events, focus changes).
//   2. Read the pointer: pressed this frame, held, released this frame, position.
//   3. First-frame hooks (onStart) of components that became ready.
//   4. Triggers: compare collider overlaps with the last frame; enter, then stay, then exit.
//   5. Pointer hooks: while a screen cover is active it takes every pointer frame (see
//      ScreenCover.h). Otherwise a press goes to the UI element under the pointer if there is
//      one, else to the top-most world collider (highest sorting order, then nearest); drag
//      frames and the release go to the object that received the press.
//   6. Every-frame hooks (onUpdate), in creation order.
//   7. Timed routines and delayed calls whose time has come.
//   8. Tweens advance; completion callbacks run.
//   9. Animators and particle effects advance; animation events run.
//  10. End of frame: free what was destroyed; load a requested scene.
//  11. The backend draws the frame's draw list: the world, the UI, then what lies under an
//      active screen cover.
#pragma once

#include <string>

#include "platform/AudioSource.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ParticleSystem.h"
#include "platform/ScreenCover.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/describe.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pw {

struct Time {
    static float deltaTime();          // scaled seconds of this frame
    static float unscaledDeltaTime();  // real seconds of this frame
    static float time();               // scaled seconds since the program run started
    static float unscaledTime();
    static float timeScale();
    static void setTimeScale(float s);
    static int frameCount();  // frames stepped so far, counted from 0
};

// The primary pointer: the mouse's left button or the first finger, in screen pixels with
// the origin at the lower left and y up.
struct Input {
    static bool pressed();   // went down this frame
    static bool held();      // is down
    static bool released();  // went up this frame
    static Vec3 pointerPosition();
    static bool cursorVisible();
    static void setCursorVisible(bool on);
    static bool multiTouch();
    static void setMultiTouch(bool on);

    // The touch the pointer hooks delivered this frame (step 5), so that the game can answer
    // every one of them with a sound and a look: a press on a UI button or on a world object
    // that answers presses, or the release of such a world object (a drop). `refused` is a
    // press on something that cannot be pressed now: a greyed-out or switched-off button, or
    // an object whose collider is switched off for the moment.
    struct Touch {
        enum class Kind { None, Press, Release };
        Kind kind = Kind::None;
        Ref<GameObject> target;
        bool ui = false;
        bool refused = false;
    };
    static const Touch& touch();
    // A short look drawn over a world object and its children, without moving it: the object's
    // transform stays as the game left it, so the look changes nothing the game reads.
    // Tap grows it a little and lets it settle back, Settle squashes it a little (a thing put
    // down), Wiggle swings it sideways (not now).
    enum class Look { Tap, Settle, Wiggle };
    static void showLook(GameObject& o, Look look);
};

struct Screen {
    static int width();
    static int height();
    static int sleepTimeout();
    static void setSleepTimeout(int t);  // kNeverSleep keeps the screen on
    static constexpr int kNeverSleep = -1;
};

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };
enum class PlatformKind { Headless, Desktop, Web };

struct Application {
    static Reachability reachability();
    static void setReachability(Reachability r);
    static PlatformKind platform();
};

struct Scenes {
    // Loads the scene of that build index (0 to 5) at the end of the frame.
    static void load(int buildIndex);
    static int current();  // build index of the loaded scene, -1 before the first
};

// Integers by key, kept between program runs.
struct Prefs {
    static int getInt(const std::string& key, int fallback = 0);
    static void setInt(const std::string& key, int value);
    static bool hasKey(const std::string& key);
    // Forgets the key: it reads as missing from now on, in this run and the next.
    static void deleteKey(const std::string& key);
};

struct Debug {
    static void log(const std::string& line);
};

struct Random {
    // A random integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    static float value();  // in [0, 1)
};

// Extra lines of the run's trace file: `<frame> <kind> <text>`.
void trace(const std::string& kind, const std::string& text);

// The first active scene object with that name, or nullptr.
GameObject* find(const std::string& name);
// A new, empty, active object in the current scene.
GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
Camera* mainCamera();

namespace detail {
void forEachComponent(const std::function<bool(Component&)>& visit);  // stops on false
}

// The first live component of that kind on an active object of the scene. Players and
// managers ask this every frame; the answer is kept until the hierarchy changes.
template <class T>
T* findComponent() {
    static uint64_t edition = 0;
    static T* found = nullptr;
    if (edition == GameObject::hierarchyEdition()) return found;
    edition = GameObject::hierarchyEdition();
    found = nullptr;
    detail::forEachComponent([&](Component& c) {
        // Most of a level waits on inactive objects: asking that first spares their type checks.
        if (!c.gameObject().activeInHierarchy()) return true;
        if (auto* t = dynamic_cast<T*>(&c)) {
            found = t;
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace pw
