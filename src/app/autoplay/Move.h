// The next thing a finger should do, as a stage player reads it from the game: a tap on the
// thing to press, a drag of a thing to where it goes, a finger going round a crank, or a rub of
// the cheese block over the grater. The autoplay's hand performs it; the hint hand shows it to
// a child who is stuck. Points are screen pixels, y up.
#pragma once

#include "app/autoplay/Path.h"
#include "engine/Engine.h"

namespace pw::autoplay {

struct Move {
    enum class Kind {
        Tap,   // at path[0]
        Drag,  // press at path[0], move to path[1] over `frames` beats, release there
        Turn,  // a stroke through every point of the path: round a crank
        Rub,   // a stroke through every point of the path: to and fro over the grater
        Wait,  // no finger at all, only the pause
    };
    Kind kind = Kind::Wait;
    Path path;
    int frames = 20;  // a drag's beats from press to the end point
    int pause = 0;    // beats the hand then waits, letting the move take effect
    // What the finger presses or takes, and where a dragged thing goes (either may be none:
    // a pan of the shop takes the floor).
    const GameObject* subject = nullptr;
    const GameObject* goal = nullptr;
    // A child's own next step, which the hint hand may show; false for what is only the
    // autoplay's business (waiting, paging to the dish it was told to pick, showing once that
    // a good dropped beside the basket goes back) or a grown-up's (consent, prompts, ads).
    bool forChild = true;
    // The move leaves the scene: the player has nothing more to do in it.
    bool leavesScene = false;

    static Move tap(Vec2 at, const GameObject* subject, int pause = 0);
    static Move drag(Vec2 from, Vec2 to, const GameObject* subject, const GameObject* goal,
                     int frames = 20, int pause = 0);
    static Move stroke(Kind kind, const Path& path, const GameObject* subject, int pause = 0);
    static Move wait(int pause);
};

}  // namespace pw::autoplay
