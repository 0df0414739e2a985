// Players every scene needs: closing a full-screen ad, and pressing the level's next button
// once a stage has shown it.
#pragma once

#include "app/autoplay/StagePlayer.h"

namespace pw::autoplay {

class CloseFullScreenAd : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;
};

class PressLevelNext : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    static GameObject* nextButton();
};

}  // namespace pw::autoplay
