// What a backend is, written once. A backend (headless, the desktop window, the browser page)
// supplies six things and may call a short list of the engine's functions; nothing else of the
// engine is its business. A new port copies the skeleton at the end of this file and fills in
// its bodies.
//
// A backend supplies:
//   input        pointer events, in screen pixels of the game's view (origin lower left,
//                y up), handed to the engine's one PointerSink (the engine is one). Finger
//                events can go through backends/common/PointerTracker, which applies the
//                game's multi-touch rule and the letterbox bars the way every port must.
//   time         the seconds each frame steps (FrameHost::nextStep), and the pace of the
//                frames (FrameHost::loop).
//   drawing      FrameHost::draw paints the frame's DrawList; FrameHost::present shows it.
//                backends/common/DrawDispatch paints a list in the right order through a
//                small painter interface.
//   sound        an AudioOut, handed to the engine in EngineConfig::audio (nullptr: silent).
//   storage      a PrefsStorage for the preferences, in EngineConfig::prefs (nullptr: kept in
//                memory for the run).
//   device facts the view's size (EngineConfig::screenWidth/Height, then setScreenSize on a
//                change), the platform (EngineConfig::platform) and the network's
//                reachability (EngineConfig::reachability, then setReachability on a change).
//
// A backend may call, on the Engine it is given:
//   pointerDown / pointerMove / pointerUp   (through the PointerSink it is)
//   setScreenSize(w, h), setReachability(r)  device facts that change during the run
//   cursorVisible(), multiTouch(), sleepTimeout()
//                                            what the game asks of the device: show the
//                                            mouse cursor, let a second finger take over,
//                                            keep the screen on (Screen::kNeverSleep)
//   screenWidth(), screenHeight(), assetsDir(), quitRequested()
//   post(fn)                                 from any thread: fn runs at the next frame's start
// step() and drawList() are the frame driver's (src/app/FrameDriver), not the backend's: every
// backend runs the same frame sequence, so a seed and its input give the same trace on each.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "platform/assets.h"
#include "platform/math.h"

namespace pw {

class Engine;

// ---- input -------------------------------------------------------------------------------

// Where the pointer goes: the engine in the game, a recorder in tests. Screen pixels of the
// game's view, origin lower left, y up. A press, moves, a release: the engine makes one
// pointer frame of them per step.
class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual void pointerDown(Vec2 screen) = 0;
    virtual void pointerMove(Vec2 screen) = 0;
    virtual void pointerUp(Vec2 screen) = 0;
};

// ---- time and drawing ----------------------------------------------------------------------

// What a backend gives the frame driver. Every backend runs the same sequence each frame: its
// input, the autoplay's input, the engine's step, drawing, presenting, the autoplay's look at
// the result. A backend supplies only the pace of the frames, the input, the time a frame
// steps and the drawing; the sequence itself is the driver's, so the same seed and input give
// the same trace headless, in a window and in a browser.
class FrameHost {
public:
    enum class Input {
        Step,  // a frame as usual
        Skip,  // nothing moves this frame: the game is out of sight
        Quit,  // the user ended the run
    };

    virtual ~FrameHost() = default;

    // Calls `frame` once per frame, at the backend's pace, until it returns false or the user
    // ends the run; returns the backend's exit code. The browser's returns at once: its frames
    // go on after it, on the page's animation frames. `engine` must outlive them.
    virtual int loop(Engine& engine, const std::function<bool()>& frame) = 0;
    // Takes in what happened since the last frame (window or page events); the real pointer's
    // events go to the engine.
    virtual Input takeInput() = 0;
    // The time this frame steps, in seconds; the backend's own clocks move on with it.
    virtual float nextStep() = 0;
    virtual void draw(const DrawList& list) = 0;
    // The frame drawn goes on screen (and to a screenshot when one is due).
    virtual void present() = 0;
};

// ---- sound ---------------------------------------------------------------------------------

// One voice per audio source: starting a clip on a voice cuts off what that voice played.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void play(int voice, const ClipAsset& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void pauseAll(bool paused) = 0;
    virtual void releaseVoice(int voice) { stop(voice); }
};

// ---- storage -------------------------------------------------------------------------------

// The preferences as one text blob; how it is kept is the backend's business.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    // The stored text; nullopt with a reason when it could not be read.
    virtual std::optional<std::string> load(std::string& whyNot) = 0;
    virtual bool save(const std::string& text, std::string& whyNot) = 0;
    // Where they are kept, for the log lines about them (a file's path, say).
    virtual std::string where() const { return "stored preferences"; }
    // The text last loaded holds lines that could not be read: keep it as it is, beside the
    // preferences, before the next save writes the good lines over it. Returns where it will
    // be kept; "" when this storage never writes over what it could not read anyway.
    virtual std::string keepAside() { return {}; }
    // What the last load found worth a log line besides its text (each said once).
    virtual std::vector<std::string> takeNotes() { return {}; }
};

// Where the kept pizzas live: a fixed number of numbered slots, each holding one record's text
// or nothing. How a slot is kept (a file, a browser storage item) is the backend's business;
// a write replaces a slot whole or leaves it as it was.
class AlbumStorage {
public:
    enum class Read { Empty, Read, Failed };
    virtual ~AlbumStorage() = default;
    // Reads at most `maxBytes` of a slot: anything bigger is refused as Failed, with `whyNot`.
    virtual Read read(int slot, size_t maxBytes, std::string& bytes, std::string& whyNot) = 0;
    virtual bool write(int slot, const std::string& bytes, std::string& whyNot) = 0;
    // Empties the slot; false with `whyNot` when what it holds stays.
    virtual bool remove(int slot, std::string& whyNot) = 0;
    // Where a slot is kept, for the log lines about it (a file's path, say).
    virtual std::string where(int slot) const = 0;
};

// ---- a new port, to copy ---------------------------------------------------------------------
//
//   class MyBackend : public FrameHost {
//   public:
//       AudioOut* audio();            // -> EngineConfig::audio
//       PrefsStorage* prefs();        // -> EngineConfig::prefs
//       int viewWidth() const;        // -> EngineConfig::screenWidth
//       int viewHeight() const;       // -> EngineConfig::screenHeight
//                                     //    and EngineConfig::platform, ::reachability
//
//       int loop(Engine& e, const std::function<bool()>& frame) override {
//           engine_ = &e;             // keep it: input and device facts go to it
//           while (frame()) { /* wait for the next frame's time */ }
//           return 0;
//       }
//       Input takeInput() override {
//           // events: engine_->pointerDown(p) / pointerMove(p) / pointerUp(p) (or a
//           // PointerTracker fed with engine_->multiTouch() at each press);
//           // a new view size: engine_->setScreenSize(w, h);
//           // a network change: engine_->setReachability(r);
//           return Input::Step;       // Skip while hidden, Quit when the user ends the run
//       }
//       float nextStep() override;    // seconds this frame steps (capped:
//       backends/common/FrameClock) void draw(const DrawList& list) override;
//                                     // paint it; follow engine_->cursorVisible() and
//                                     // engine_->sleepTimeout()
//       void present() override;
//   private:
//       Engine* engine_ = nullptr;
//   };
//
// The program then makes the backend, an Engine from an EngineConfig filled as above, loads
// the first scene and runs FrameDriver(engine, backend, settings).run() (see src/app/App.cpp).

}  // namespace pw
