// The in-game rating prompt, as the game sees it. When it is due is the prompt's own business:
// it keeps its own counts between program runs.
#pragma once

namespace pw {

struct Rating {
    // Asks for the prompt if its display conditions are met; returns at once, and the game
    // hears nothing of the answer. The prompt speaks to a grown-up, so it never shows over the
    // child's tap that asked: it only falls due, and waits for the grown-ups' corner.
    static void showIfConditionsMet();
    // The prompt has fallen due and not been shown since: the corner offers it.
    static bool due();
    // Shows a due prompt now (a grown-up asked for it); does nothing otherwise.
    static void showDue();
    // Counts one custom event (a finished choice, say) towards those conditions.
    static void countCustomEvent();
};

}  // namespace pw
