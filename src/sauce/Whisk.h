// The sauce stage's whisk. For now it only owns the flag the whisk raises once the sauce is
// whisked, which the crank handle reads and clears; the whisk's own behaviour (being dragged
// into the pan, its stirring events) comes with the sauce stage.
#pragma once

#include "platform/engine.h"

class Whisk : public pw::Component {
    PW_COMPONENT(Whisk)
public:
    // The whisked sauce is complete. Cleared by the handle that sees it, and at every level
    // start, so a sauce finished in one level never ends the next level's first crank.
    static bool completesouse;
};
