// One part of the game the autoplay player knows how to play. The player asks each in turn,
// every frame it has nothing queued, whether it has something to do now.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/Gestures.h"

namespace pw::autoplay {

struct Choices {
    int dish = 0;   // which dish to pick in the selection
    int shape = 0;  // which dough shape to cut
};

// What the player can look at: the screen positions of things, as a child sees them.
class Look {
public:
    explicit Look(Engine& e) : engine_(e) {}
    Engine& engine() const { return engine_; }
    // The active object of that name, or nullptr.
    GameObject* active(const std::string& name) const;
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
    // Queues the next gesture when it has one now; returns true if it did.
    virtual bool act(const Look& look, Gestures& hand, const Choices& choices) = 0;
    // What it would act on, for the message of a run that got stuck.
    virtual std::string waitingFor(const Look& look) const = 0;
};

// Every player the autoplay knows, in the order they are asked.
std::vector<std::unique_ptr<StagePlayer>> allStagePlayers();

}  // namespace pw::autoplay
