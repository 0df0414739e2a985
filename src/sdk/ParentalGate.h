// The grown-up check (platform/gate.h) in front of every link out of the game (the store page)
// and of the privacy consent: a sum written in words ("seven plus five") that a young child
// cannot read or work out, answered on number buttons. Both numbers are picked so the answer
// always has two digits; after the second digit the gate closes, and only the right answer
// lets the grown-up through. Cancel closes it too. A right answer also lets a rating prompt
// that is due show itself: the grown-up is holding the device now.
//
// One gate per program run, drawn over everything like the ad placeholders; it keeps itself
// alive through a call it posts to the engine at every frame start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RandomStream.h"
#include "sdk/PromptPanel.h"

namespace pw::sdk {

class ParentalGate : public Overlay, public std::enable_shared_from_this<ParentalGate> {
public:
    static constexpr int kCancel = 10;  // button id; the digits are ids 0 to 9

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
    int first() const { return a_; }
    int second() const { return b_; }
    int answer() const { return a_ + b_; }
    const std::string& typed() const { return typed_; }
    // The question as the grown-up reads it: "What is seven plus five?"
    std::string question() const;
    static std::string numberWord(int n);  // 0 to 9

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

    Engine* engine_;
    PromptPanel panel_;
    RandomStream* rng_;
    bool showing_ = false;
    std::string why_;
    std::string message_;  // why_ and the question, as the panel shows them
    std::function<void()> passed_;
    int a_ = 0, b_ = 0;
    std::string typed_;
};

}  // namespace pw::sdk
