// The grown-up check (platform/gate.h) in front of every link out of the game (the store page),
// the privacy consent and the grown-ups' corner: a question in words (GateQuestion) that a
// child cannot work out, answered on number keys. After the third digit the gate closes, and
// only the right answer lets the grown-up through. Cancel closes it too. Three wrong answers
// in a row shut it for 30 seconds of the game's own clock: asked meanwhile, it shows how long
// is left and takes no digits, so a child tapping on and on gets a few tries a minute at most.
//
// One gate per program run, drawn over everything like the ad placeholders; it keeps itself
// alive through a call it posts to the engine at every frame start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RandomStream.h"
#include "sdk/GateQuestion.h"
#include "sdk/PromptPanel.h"

namespace pw::sdk {

class ParentalGate : public Overlay, public std::enable_shared_from_this<ParentalGate> {
public:
    static constexpr int kCancel = 10;  // button id; the digits are ids 0 to 9
    static constexpr int kWrongBeforeLock = 3;
    static constexpr float kLockSeconds = 30;

    static std::shared_ptr<ParentalGate> current();
    static std::shared_ptr<ParentalGate> existing();

    explicit ParentalGate(Engine& engine);
    ~ParentalGate() override;
    ParentalGate(const ParentalGate&) = delete;
    ParentalGate& operator=(const ParentalGate&) = delete;

    // Puts a new question up under `why`; `passed` runs once, and only if it is answered right.
    void ask(std::string why, std::function<void()> passed);
    bool showing() const { return showing_; }
    // What the grown-up is asked to let through ("To open the store, please answer:").
    const std::string& why() const { return why_; }
    const GateQuestion& asked() const { return question_; }
    int answer() const { return question_.answer(); }
    const std::string& typed() const { return typed_; }
    // The question as the grown-up reads it: "What is seven times six, plus three hundred?"
    std::string question() const { return question_.text(); }
    // Shut after too many wrong answers; until when, on the engine's unscaled clock.
    bool locked() const;
    // What the gate says while it is shut: how many seconds are left.
    const std::string& lockedMessage() const;
    float lockedUntil() const { return lockedUntil_; }
    int wrongInARow() const { return wrongInARow_; }

    // A press of a digit (0 to 9) or of kCancel.
    void press(int button);
    // Where that button is on the screen now, in pixels.
    Rect buttonRect(int button) const;

    bool routePointer(const PointerFrame& p) override;
    void appendDraw(DrawList& out, int screenWidth, int screenHeight) const override;

    static const std::vector<PromptButton>& buttons();

private:
    void postBeat();
    void close();
    void answered(bool right);

    Engine* engine_;
    PromptPanel panel_;
    RandomStream* rng_;
    bool showing_ = false;
    std::string why_;
    std::string question_text_;       // the question, put together once for the frames it is up
    mutable std::string lockedText_;  // the wait, written anew only when its seconds change
    mutable int lockedShown_ = -1;
    std::function<void()> passed_;
    GateQuestion question_;
    std::string typed_;
    int wrongInARow_ = 0;
    float lockedUntil_ = -1;
};

}  // namespace pw::sdk
