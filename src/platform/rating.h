// The in-game rating prompt, as the game sees it: two calls and nothing else. When to show the
// prompt is the prompt's own business: it keeps its own counts between program runs.
#pragma once

namespace pw {

struct Rating {
    // Asks for the prompt if its display conditions are met; returns at once, and the game
    // hears nothing of the answer. The prompt speaks to a grown-up, so it never shows over the
    // child's tap that asked: it shows once a grown-up has answered the parental gate.
    static void showIfConditionsMet();
    // Counts one custom event (a finished choice, say) towards those conditions.
    static void countCustomEvent();
};

}  // namespace pw
