// Our in-game rating prompt, behind platform/rating.h. It speaks to a grown-up, never asks the
// child whether they like the game, and offers three big buttons: rate the game in the store
// (through the store opener and its parental gate), not now, and don't ask again.
//
// Its conditions are its own and kept between runs in the preferences, under keys of its own:
// it is due only once kEventsNeeded custom events have been counted, at most once per program
// run, and never again once the grown-up has rated or said not to ask again. "Not now" starts
// the count again.
//
// The game asks for it on a child's tap (a dish chosen), and a prompt over that tap would take
// the child's press and give a child a grown-up's choice. So the game's ask only makes it due:
// it shows when a grown-up asks for it in the grown-ups' corner, behind the parental gate.
//
// One prompt per program run: like the simulated ad network it keeps itself alive through a
// call it posts to the engine at every frame start, so it ends with the run's engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/PromptPanel.h"

namespace pw::sdk {

class RatingPrompt : public Overlay, public std::enable_shared_from_this<RatingPrompt> {
public:
    enum class Choice { Rate = 0, NotNow = 1, Never = 2 };

    static constexpr int kEventsNeeded = 5;
    static constexpr const char* kEventsKey = "RatingPrompt.events";
    static constexpr const char* kAnsweredKey = "RatingPrompt.answered";
    // The game's own page in the store, as the device's store app knows it.
    static constexpr const char* kStorePage = "market://details?id=org.pizzaworkshop.game";

    // This run's prompt, made on first use.
    static std::shared_ptr<RatingPrompt> current();
    // This run's prompt if anything has used it, else nullptr.
    static std::shared_ptr<RatingPrompt> existing();

    explicit RatingPrompt(Engine& engine);
    ~RatingPrompt() override;
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;

    // The game's ask: makes the prompt due if its conditions are met; it shows nothing itself.
    void showIfConditionsMet();
    void countCustomEvent();
    bool conditionsMet() const;
    // Due, and still allowed by the answers kept in the preferences.
    bool due() const { return due_ && conditionsMet(); }
    // A grown-up asked for it: a due prompt shows now.
    void showDue();
    bool showing() const { return showing_; }
    bool shownThisRun() const { return shownThisRun_; }
    // What a press on that button does.
    void choose(Choice c);
    // Where that button is on the screen now, in pixels.
    Rect buttonRect(Choice c) const;

    bool routePointer(const PointerFrame& p) override;
    void appendDraw(DrawList& out, int screenWidth, int screenHeight) const override;

    static const std::vector<PromptButton>& buttons();

private:
    void postBeat();

    Engine* engine_;
    PromptPanel panel_;
    bool due_ = false;
    bool showing_ = false;
    bool shownThisRun_ = false;
};

}  // namespace pw::sdk
