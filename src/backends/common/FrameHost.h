// What a backend gives the frame driver (src/app/FrameDriver). Every backend runs the same
// sequence each frame: its input, the autoplay's input, the engine's step, drawing, presenting,
// the autoplay's look at the result. A backend supplies only the pace of the frames, the input,
// the time a frame steps and the drawing; the sequence itself is the driver's, so the same seed
// and input give the same trace headless, in a window and in a browser.
#pragma once

#include <functional>

#include "engine/DrawList.h"

namespace pw {

class Engine;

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

}  // namespace pw
