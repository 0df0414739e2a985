// The autoplay player (--autoplay): plays the game as a child would, only through presses,
// drags and releases at screen points, until it reaches its target or runs out of game time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/StagePlayer.h"

namespace pw::autoplay {

// Where the run stops: the dish selection, a level, stage N of a level (N next presses),
// "done" (the level's sixth press has brought back the selection), or the menu's gallery of
// kept pizzas, open and still (the menu then opens it instead of pressing play).
struct Target {
    enum class Kind { Selection, Level, Stage, Done, Gallery } kind = Kind::Done;
    int stage = 0;
    static std::optional<Target> parse(const std::string& text);
};

struct Options {
    Choices choices;
    Target until;
    float maxSeconds = 900;  // of game time
};

class Autoplay {
public:
    Autoplay(Engine& e, Options o);
    ~Autoplay();

    void beforeStep();  // feeds the pointer for the coming frame
    void afterStep();   // checks the target and the time
    bool finished() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(1); }
    const std::string& message() const { return message_; }

private:
    bool reached() const;
    std::string stuckMessage() const;

    Engine& engine_;
    Options options_;
    Gestures hand_;
    Look look_;
    StagePlayers players_;
    bool sawLevel_ = false;
    bool sawSixthPress_ = false;
    std::optional<int> exitCode_;
    std::string message_;
};

}  // namespace pw::autoplay
