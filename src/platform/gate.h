// The grown-up check, for what a child must not do alone: giving consent, following a link out
// of the game. It puts a question up that a young child cannot read or work out and answers
// nothing until a grown-up has typed the right answer. It asks in every run, headless ones
// too: a run that wants past it (the autoplay) answers it through the pointer, as a grown-up
// would.
#pragma once

#include <functional>
#include <string>

#include "platform/object.h"

namespace pw {

struct GrownUpGate {
    // Shows the gate, with `why` above its question ("To give consent, please answer:").
    // `passed` runs once, and only on the right answer; a wrong answer or cancel closes the
    // gate and runs nothing. It runs as a hook of `asker` would (an empty reference met in it
    // is reported against the asker), and not at all once the asker is gone. A new question
    // replaces one still showing.
    static void ask(Component& asker, const std::string& why, std::function<void()> passed);
};

}  // namespace pw
