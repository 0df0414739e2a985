// The hint hand: when a child has not touched the screen for a while, a friendly hand picture
// shows the next move once, slowly, over the game (a tap on the thing to press, a drag of a
// thing to where it goes, circles on a crank, a rub over the grater), and again every so often
// while the child stays idle. The move comes from the autoplay's stage players, which read it
// from the game. The hand is only drawn: it takes no touch, goes at the first one, and changes
// nothing in the game. It never shows while a panel covers the screen (the level's loading
// panel), while a full-screen ad shows, or for what is a grown-up's to decide.
#pragma once

#include <optional>

#include "app/autoplay/StagePlayer.h"
#include "engine/Engine.h"

namespace pw::hint {

class HintHand : public Overlay {
public:
    // Seconds without a touch before the first showing, and between showings after it.
    static constexpr float kIdleSeconds = 6;
    static constexpr float kAgainSeconds = 6;

    explicit HintHand(Engine& engine);
    ~HintHand() override;
    HintHand(const HintHand&) = delete;
    HintHand& operator=(const HintHand&) = delete;

    // Follows the frame just stepped: a touch, the time gone by, the showing's progress.
    void afterStep();

    bool routePointer(const PointerFrame&) override { return false; }
    void appendDraw(DrawList& out, int screenWidth, int screenHeight) const override;

    // The move being shown, if any. Its objects are those of the frame the showing began in.
    const std::optional<autoplay::Move>& shown() const { return move_; }
    // Where the fingertip is now, and whether it presses; nullopt while no hand shows.
    struct Finger {
        Vec2 at;
        bool pressing = false;
        float opacity = 1;
    };
    std::optional<Finger> finger() const;

private:
    bool blocked() const;
    void start();
    float moving() const;  // seconds the finger is on its way, pressing
    float length() const;  // seconds the showing takes
    // The hand's picture and the ring under a press, looked up once, when first drawn.
    Sprite picture(std::optional<Sprite>& slot, const char* path) const;

    Engine& engine_;
    autoplay::Look look_;
    autoplay::StagePlayers players_;
    double idle_ = 0;  // unscaled seconds since the last touch (or the last blocked frame)
    double nextAt_ = kIdleSeconds;  // the idle time the next showing is due at
    std::optional<autoplay::Move> move_;
    double shownFor_ = 0;  // seconds into the showing
    // The move goes so near the bottom that the hand would hang off the screen: it reaches
    // down from above instead, pointing down.
    bool fromAbove_ = false;
    mutable std::optional<Sprite> hand_, ring_;
};

}  // namespace pw::hint
