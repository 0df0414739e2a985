// One part of the game the autoplay player knows how to play. The player asks each in turn,
// every frame it has nothing queued, what the next move is now; the hint hand asks the same
// players what to show a child who is stuck.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Move.h"

namespace pw::autoplay {

struct Choices {
    // Which dish to pick in the selection; none: the one whose page shows (a child's choice).
    std::optional<int> dish = 0;
    // Which dough shape to cut; none: the one whose cutter shows, else the first.
    std::optional<int> shape = 0;
    // Once, drop a good beside the basket to show that it goes back to its shelf.
    bool showReturn = true;
    // In the menu, open the gallery of kept pizzas instead of pressing play.
    bool gallery = false;
};

// What the player can look at: the screen positions of things, as a child sees them.
class Look {
public:
    explicit Look(Engine& e) : engine_(e) {}
    Engine& engine() const { return engine_; }
    // The active object of that name, or nullptr.
    GameObject* active(std::string_view name) const;
    // Where an object is on screen: its UI rectangle's centre, else its collider's, else its
    // position, through the main camera.
    Vec2 screenPoint(const GameObject& o) const;
    bool onScreen(Vec2 p) const;

private:
    Engine& engine_;
};

class StagePlayer {
public:
    virtual ~StagePlayer() = default;
    // The next move when it has one now. It reads the game and changes nothing there (the
    // hint asks its own players too); the player may note what it saw.
    virtual std::optional<Move> next(const Look& look, const Choices& choices) = 0;
    // The move it gave has been made: what the player keeps in mind from it.
    virtual void made(const Move&) {}
    // What it would act on, for the message of a run that got stuck.
    virtual std::string waitingFor(const Look& look) const = 0;
};

using StagePlayers = std::vector<std::unique_ptr<StagePlayer>>;

// Every player the autoplay knows, in the order they are asked.
StagePlayers allStagePlayers();

// The move of the first player that has one now, and that player.
struct Pick {
    StagePlayer* player = nullptr;
    Move move;
};
std::optional<Pick> pickMove(const StagePlayers& players, const Look& look, const Choices& choices);

}  // namespace pw::autoplay
