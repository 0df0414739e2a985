// The random player (--monkey): a small child let loose on the game. Taps, long presses,
// drags, swipes off the picture and several fingers at once, from its own seeded random
// numbers, through the window's pointer rules; now and then aimed at something on screen and
// now and then at a full-screen ad's close button. It never stops by itself: the run's frames
// do. What went wrong meanwhile is counted for its report.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "app/autoplay/StagePlayer.h"
#include "app/monkey/Fingers.h"

namespace pw::monkey {

class Monkey {
public:
    explicit Monkey(Engine& e);

    void beforeStep();  // plans the next gesture when the fingers are free, feeds them
    void afterStep();   // notes the scene it is in

    int gestures() const { return gestures_; }
    const std::set<int>& scenesReached() const { return scenes_; }
    // The stages of a level it got to (the level's next presses so far, 0 in the shop).
    const std::set<int>& stagesReached() const { return stages_; }
    // Anything that went wrong: a hook abandoned or a scene that did not load.
    bool faulty() const;
    // One line: frames, gestures, the scenes and level stages reached and the fault counters.
    // It also goes to standard error every kProgressFrames frames.
    std::string report() const;
    static constexpr int kProgressFrames = 100000;

private:
    void plan();
    Vec2 point();   // a window fraction: on something seen, or anywhere in the window
    Vec2 wander();  // anywhere on the window, a little past its edges too
    bool closeAd();
    void tap(Vec2 at, int hold);
    void drag(Vec2 from, Vec2 to, int beats, float wobble);
    void fingersTogether();
    float uniform(float lo, float hi);
    int between(int lo, int hi);

    Engine& engine_;
    autoplay::Look look_;
    Fingers fingers_;
    RandomStream& rng_;
    int64_t nextFinger_ = 1;
    int gestures_ = 0, frames_ = 0;
    std::set<int> scenes_, stages_;
};

}  // namespace pw::monkey
