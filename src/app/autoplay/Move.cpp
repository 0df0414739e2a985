/*
 * Builds moves for the stage players: each function starts from a default Move, sets what its kind
 * needs and leaves the rest at the struct's defaults.
 */
#include "app/autoplay/Move.h"

namespace pw::autoplay {

Move Move::tap(Vec2 at, const GameObject* subject, int pause) {
    Move m;
    m.kind = Kind::Tap;
    m.path = {at};
    m.subject = subject;
    m.pause = pause;
    return m;
}

Move Move::drag(Vec2 from, Vec2 to, const GameObject* subject, const GameObject* goal, int frames,
                int pause) {
    Move m;
    m.kind = Kind::Drag;
    m.path = {from, to};
    m.subject = subject;
    m.goal = goal;
    m.frames = frames;
    m.pause = pause;
    return m;
}

// The frames count stays at its default of 20 here, whatever the path's length.
Move Move::stroke(Kind kind, const Path& path, const GameObject* subject, int pause) {
    Move m;
    m.kind = kind;
    m.path = path;
    m.subject = subject;
    m.pause = pause;
    return m;
}

Move Move::wait(int pause) {
    Move m;
    m.pause = pause;
    m.forChild = false;
    return m;
}

}  // namespace pw::autoplay
