/*
 * Runs one frame of the player in two halves around the engine's step. Before it, an empty hand
 * takes the next move the stage players offer, and the hand then feeds its due pointer events;
 * after it, the new state is tested against the target and the game time. Setting the exit code, 0
 * for the target and 1 for running out of time, ends the run: both halves then return at once.
 */
#include "app/autoplay/Autoplay.h"

#include "app/autoplay/MenuPlayer.h"
#include "flow/Dishes.h"
#include "flow/ForNextScene.h"

namespace pw::autoplay {

namespace {
bool inLevel(int scene) { return dishes::isLevelScene(scene); }
}  // namespace

std::optional<Target> Target::parse(const std::string& t) {
    if (t == "selection") return Target{Kind::Selection, 0};
    if (t == "level") return Target{Kind::Level, 0};
    if (t == "done") return Target{Kind::Done, 0};
    if (t == "gallery") return Target{Kind::Gallery, 0};
    // The size test comes first, so t[5] exists: "stage3" gives stage 3, while "stage6" and
    // "stage12" give nothing.
    if (t.size() == 6 && t.rfind("stage", 0) == 0 && t[5] >= '1' && t[5] <= '5')
        return Target{Kind::Stage, t[5] - '0'};
    return std::nullopt;
}

Autoplay::Autoplay(Engine& e, Options o)
    : engine_(e), options_(o), hand_(e), look_(e), players_(allStagePlayers()) {
    if (options_.until.kind == Target::Kind::Gallery) options_.choices.gallery = true;
}

Autoplay::~Autoplay() = default;

void Autoplay::beforeStep() {
    if (finished()) return;
    if (!hand_.busy()) {
        if (std::optional<Pick> pick = pickMove(players_, look_, options_.choices)) {
            hand_.perform(pick->move);
            pick->player->made(pick->move);
        }
    }
    // Fed even when no move was picked, since the hand's clock advances here.
    hand_.feed();
}

bool Autoplay::reached() const {
    int scene = engine_.currentScene();
    switch (options_.until.kind) {
        case Target::Kind::Selection:
            return scene == 1;
        case Target::Kind::Level:
            return inLevel(scene);
        case Target::Kind::Stage:
            return inLevel(scene) && ForNextScene::scene_counter == options_.until.stage;
        case Target::Kind::Done:
            return sawSixthPress_ && scene == 1;
        case Target::Kind::Gallery:
            return scene == 0 && MenuPlayer::galleryOpen(look_);
    }
    return false;
}

void Autoplay::afterStep() {
    if (finished()) return;
    int scene = engine_.currentScene();
    if (inLevel(scene)) sawLevel_ = true;
    // Latched, because Done also needs scene 1, and by then the level that was counted has been
    // left.
    if (sawLevel_ && ForNextScene::scene_counter >= 6) sawSixthPress_ = true;
    // Tested before the time, so a target met on the last frame still counts.
    if (reached()) {
        exitCode_ = 0;
        return;
    }
    if (engine_.time() >= options_.maxSeconds) {
        exitCode_ = 1;
        message_ = stuckMessage();
    }
}

std::string Autoplay::stuckMessage() const {
    int scene = engine_.currentScene();
    std::string stage =
        inLevel(scene) ? ", stage " + std::to_string(ForNextScene::scene_counter) : std::string();
    std::string what;
    for (auto& p : players_) {
        what = p->waitingFor(look_);
        if (!what.empty()) break;
    }
    if (what.empty()) what = "something it knows how to play";
    return "autoplay: scene " + std::to_string(scene) + stage + ": waiting for " + what;
}

}  // namespace pw::autoplay
