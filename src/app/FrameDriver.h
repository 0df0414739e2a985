// The one frame sequence of every backend: the backend's input, the autoplay's or the random
// player's input, the engine's step (which writes the frame's trace lines), the hint hand's
// look at it, drawing, presenting, and the players' look at the frame just made. Headless, in
// a window and in a browser alike, so the same seed and input give the same trace in all three.
#pragma once

#include <functional>

#include "engine/Backend.h"

namespace pw {

class Engine;
namespace autoplay {
class Autoplay;
}
namespace hint {
class HintHand;
}
namespace monkey {
class Monkey;
}

class FrameDriver {
public:
    struct Settings {
        int maxFrames = -1;                    // the run ends after this many frames; -1: never
        autoplay::Autoplay* player = nullptr;  // nullptr: no autoplay
        hint::HintHand* hint = nullptr;        // nullptr: no hint hand
        monkey::Monkey* monkey = nullptr;      // the random player's fingers; nullptr: none
        // Called once, with the frame that brought the player's verdict. The program's run
        // ends there; the page's goes on (endAtVerdict false).
        std::function<void(const autoplay::Autoplay&)> onVerdict;
        bool endAtVerdict = true;
    };

    FrameDriver(Engine& engine, FrameHost& host, Settings settings);

    // Runs the frames on the host; returns the host's exit code (see FrameHost::loop).
    int run();
    // One frame; false when the run is over.
    bool frame();
    int frames() const { return frames_; }

private:
    bool lookAtFrame();

    Engine& engine_;
    FrameHost& host_;
    Settings settings_;
    int frames_ = 0;
    bool over_ = false, verdictSeen_ = false;
};

}  // namespace pw
