#include "app/monkey/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/monkey/Targets.h"
#include "flow/ForNextScene.h"
#include "sdk/SimAds.h"

namespace pw::monkey {

namespace {

// How often each gesture comes, out of 100.
constexpr int kTap = 40, kLongPress = 8, kDrag = 25, kSwipe = 12, kFingers = 10;
// Where a press goes: on something on screen this often (out of 100), else anywhere.
constexpr int kAimed = 45;
// How often a full-screen ad's close button is what it goes for, out of 100 gestures.
constexpr int kCloseAd = 30;
// Aimed presses land this far (screen pixels) around the thing's point.
constexpr float kAimSpread = 40;

std::string listed(const std::set<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out.empty() ? "none" : out;
}

}  // namespace

// Its own numbers, from the run's seed: the game's random sequence stays the one the seed
// gives without it, and its gestures still show in the trace.
Monkey::Monkey(Engine& e) : engine_(e), look_(e), fingers_(e), rng_(e.randomStream("monkey")) {}

float Monkey::uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

int Monkey::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

void Monkey::beforeStep() {
    if (!fingers_.busy()) plan();
    fingers_.feed();
}

void Monkey::afterStep() {
    // A long run shows how far it has got, and one stopped early still leaves its figures.
    if (++frames_ % kProgressFrames == 0) std::fprintf(stderr, "%s\n", report().c_str());
    const int scene = engine_.currentScene();
    scenes_.insert(scene);
    if (scene >= 3 && scene <= 5) stages_.insert(ForNextScene::scene_counter);
}

void Monkey::plan() {
    ++gestures_;
    if (closeAd()) return;
    const int roll = between(0, 99);
    if (roll < kTap) {
        tap(point(), between(1, 4));
    } else if (roll < kTap + kLongPress) {
        tap(point(), between(20, 90));
    } else if (roll < kTap + kLongPress + kDrag) {
        drag(point(), point(), between(8, 40), uniform(0, 0.03f));
    } else if (roll < kTap + kLongPress + kDrag + kSwipe) {
        drag(point(), wander(), between(2, 6), 0);
    } else if (roll < kTap + kLongPress + kDrag + kSwipe + kFingers) {
        fingersTogether();
    } else {
        fingers_.wait(between(10, 120));  // looks around for a moment
    }
}

bool Monkey::closeAd() {
    if (!sdk::SimAds::fullScreenAdShowing() || between(0, 99) >= kCloseAd) return false;
    const Rect close = sdk::SimAds::closeButtonRect();
    if (close.w <= 0) return false;
    tap(fingers_.toWindow(close.center()), between(1, 4));
    return true;
}

Vec2 Monkey::wander() { return {uniform(-0.1f, 1.1f), uniform(-0.1f, 1.1f)}; }

Vec2 Monkey::point() {
    if (between(0, 99) < kAimed) {
        const std::vector<Vec2> seen = visibleTargets(look_);
        if (!seen.empty()) {
            Vec2 p = seen[size_t(between(0, int(seen.size()) - 1))];
            p.x += uniform(-kAimSpread, kAimSpread);
            p.y += uniform(-kAimSpread, kAimSpread);
            return fingers_.toWindow(p);
        }
    }
    return {uniform(0, 1), uniform(0, 1)};
}

void Monkey::tap(Vec2 at, int hold) {
    const int64_t f = nextFinger_++;
    fingers_.push({Fingers::Event::Down, f, at.x, at.y});
    fingers_.wait(hold);
    fingers_.push({Fingers::Event::Up, f, at.x, at.y});
    fingers_.wait(1);
}

// Press at `from`, go to `to` in `beats` moves shaking by up to `wobble` of the window on the
// way (a child rubbing the sauce round), release there.
void Monkey::drag(Vec2 from, Vec2 to, int beats, float wobble) {
    const int64_t f = nextFinger_++;
    fingers_.push({Fingers::Event::Down, f, from.x, from.y});
    fingers_.wait(1);
    for (int i = 1; i <= beats; ++i) {
        const float t = float(i) / float(beats);
        const float x = from.x + (to.x - from.x) * t + uniform(-wobble, wobble);
        const float y = from.y + (to.y - from.y) * t + uniform(-wobble, wobble);
        fingers_.push({Fingers::Event::Move, f, x, y});
    }
    fingers_.wait(between(0, 3));
    fingers_.push({Fingers::Event::Up, f, to.x, to.y});
    fingers_.wait(1);
}

// Two or three fingers come down one after another, all move a little, and lift in any order.
void Monkey::fingersTogether() {
    struct Touch {
        int64_t id;
        Vec2 at;
    };
    std::vector<Touch> touches;
    const int count = between(2, 3);
    for (int i = 0; i < count; ++i) {
        touches.push_back({nextFinger_++, point()});
        fingers_.push(
            {Fingers::Event::Down, touches.back().id, touches.back().at.x, touches.back().at.y});
        fingers_.wait(between(0, 5));
    }
    for (int beat = between(3, 20); beat > 0; --beat) {
        Touch& t = touches[size_t(between(0, count - 1))];
        t.at.x += uniform(-0.02f, 0.02f);
        t.at.y += uniform(-0.02f, 0.02f);
        fingers_.push({Fingers::Event::Move, t.id, t.at.x, t.at.y});
    }
    std::shuffle(touches.begin(), touches.end(), rng_);
    for (const Touch& t : touches) {
        fingers_.push({Fingers::Event::Up, t.id, t.at.x, t.at.y});
        fingers_.wait(between(0, 3));
    }
}

bool Monkey::faulty() const {
    const Engine::Faults& f = engine_.faults();
    return f.hooksAbandoned > 0 || f.loadFaults > 0;
}

std::string Monkey::report() const {
    const Engine::Faults& f = engine_.faults();
    std::string line = "monkey: " + std::to_string(frames_) + " frames, " +
                       std::to_string(gestures_) + " gestures; scenes reached: " + listed(scenes_);
    if (!stages_.empty()) line += " (level stages " + listed(stages_) + ")";
    return line + "; hooks abandoned: " + std::to_string(f.hooksAbandoned) +
           "; load faults: " + std::to_string(f.loadFaults);
}

}  // namespace pw::monkey
