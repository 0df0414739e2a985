/*
 * Makes one frame per call for a host that owns the loop: run passes frame as a callback, and its
 * false result says the run is over. That state is kept in over_, so further calls do nothing.
 */
#include "app/FrameDriver.h"

#include "app/autoplay/Autoplay.h"
#include "app/hint/HintHand.h"
#include "app/monkey/Monkey.h"
#include "engine/Engine.h"

namespace pw {

FrameDriver::FrameDriver(Engine& engine, FrameHost& host, Settings settings)
    : engine_(engine), host_(host), settings_(std::move(settings)) {}

int FrameDriver::run() {
    return host_.loop(engine_, [this] { return frame(); });
}

bool FrameDriver::frame() {
    // Checked before the step too, so a limit of 0 ends the run without a frame.
    if (settings_.maxFrames >= 0 && frames_ >= settings_.maxFrames) over_ = true;
    if (over_) return false;
    switch (host_.takeInput()) {
        case FrameHost::Input::Quit:
            over_ = true;
            return false;
        case FrameHost::Input::Skip:
            // Nothing is stepped, drawn or counted, so skipped calls do not use up maxFrames.
            return true;
        case FrameHost::Input::Step:
            break;
    }
    autoplay::Autoplay* player = settings_.player;
    if (player && !player->finished()) player->beforeStep();
    if (settings_.monkey) settings_.monkey->beforeStep();
    engine_.step(host_.nextStep());
    if (settings_.hint) settings_.hint->afterStep();
    host_.draw(engine_.drawList());
    host_.present();
    ++frames_;
    if (settings_.monkey) settings_.monkey->afterStep();
    // lookAtFrame stands first so that the short-circuit cannot skip it: the player sees the last
    // frame too.
    over_ = !lookAtFrame() || engine_.quitRequested() ||
            (settings_.maxFrames >= 0 && frames_ >= settings_.maxFrames);
    return !over_;
}

// False when the player's verdict ends the run.
bool FrameDriver::lookAtFrame() {
    autoplay::Autoplay* player = settings_.player;
    if (!player || verdictSeen_) return true;
    player->afterStep();
    if (!player->finished()) return true;
    verdictSeen_ = true;
    if (settings_.onVerdict) settings_.onVerdict(*player);
    return !settings_.endAtVerdict;
}

}  // namespace pw
