// A dish's level with one of its stages open, as the tests of each stage's scene contract and
// of its play need it: the dishes to run over, the next presses that open a stage, sizes and
// gaps in pixels of the 1920 x 1080 reference screen (where targets for small fingers are
// measured), the clips' event times, and the autoplay playing a stage through the real
// pointer path.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "flow/Dishes.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace pw::test {

// Every dish of the game, as many as it has.
inline auto everyDish() { return ::testing::Range(0, dishes::kCount); }

// The level of `dish`, loaded and stepped once, then `presses` next presses, each stepped once,
// as the sequencer takes them (the stages before are skipped). `beforePress` runs before each.
void openStage(TestWorld& world, int dish, int presses,
               const std::function<void()>& beforePress = {});

// ---- measures ------------------------------------------------------------------------------

// The gap between two boxes: negative when they overlap.
float gapBetween(const Rect& a, const Rect& b);
// Reference pixels of the 1920 x 1080 canvas, from the screen's lower left corner (screen
// points count up from the bottom): of a UI rectangle, and of a box in world units.
Rect referenceRect(TestWorld& world, RectTransform& rect);
Rect referenceRect(TestWorld& world, const GameObject& ui);  // of its RectTransform
Rect referenceRect(TestWorld& world, const Rect& worldBox);
Rect referenceRect(TestWorld& world, const BoxCollider2D& box);

float alpha(const GameObject* o);  // of its sprite's colour

// ---- clips ---------------------------------------------------------------------------------

// The state of that name of the object's animator (a failure if it has none).
const AnimatorState& stateNamed(const GameObject& o, const std::string& name);
// The one state of the object's animator (a failure if it has another count).
const AnimatorState& onlyState(const GameObject& o);
// The times the state's clip calls `function`; of every state's clip for an object.
std::vector<float> eventTimes(const AnimatorState& s, const std::string& function);
std::vector<float> eventTimes(const GameObject& o, const std::string& function);

// ---- the stage played ----------------------------------------------------------------------

// The autoplay from where the world is, one frame at a time at `hz`.
class StageAutoplay {
public:
    // `until` as --until takes it; it gives up `maxSeconds` of game time from now.
    StageAutoplay(TestWorld& world, const std::string& until, float hz, float maxSeconds,
                  autoplay::Choices choices = {});
    void frame();
    // Frames until it stops, at most `maxFrames`: it must stop, at its target.
    void playOut(int maxFrames);
    autoplay::Autoplay& player() { return *player_; }

private:
    TestWorld& world_;
    float hz_;
    std::unique_ptr<autoplay::Autoplay> player_;
};

}  // namespace pw::test
