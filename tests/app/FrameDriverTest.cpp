// The frame driver runs one sequence on every backend: the backend's input, the autoplay's
// input, the step, the hint hand's look, drawing, presenting, the autoplay's look (so the hand
// is gone in the frame of the first touch); out-of-sight frames step nothing;
// the run ends when the user quits, the frames run out, the game quits or the autoplay gives
// its verdict (the page's run goes on after it).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "app/autoplay/Autoplay.h"
#include "app/hint/HintHand.h"
#include "flow/MemoryPrefs.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::TestWorld;

namespace {

// A backend that answers its input from a script (then Step) and writes down each call.
class ScriptedHost : public FrameHost {
public:
    explicit ScriptedHost(Engine& e, std::deque<Input> inputs = {})
        : engine_(e), inputs_(std::move(inputs)) {}

    int loop(Engine&, const std::function<bool()>& frame) override {
        // Bounded, so a driver that never ends its run fails instead of hanging.
        for (int i = 0; i < 1000 && frame(); ++i) {
        }
        calls.push_back("end");
        return 7;
    }
    Input takeInput() override {
        calls.push_back("input");
        if (onInput) onInput(int(handDrawn.size()));
        if (inputs_.empty()) return Input::Step;
        const Input next = inputs_.front();
        inputs_.pop_front();
        return next;
    }
    float nextStep() override {
        calls.push_back("time");
        return 1.0f / 60;
    }
    void draw(const DrawList& list) override {
        calls.push_back("draw");
        bool hand = false;
        for (const DrawItem& it : list.items)
            hand = hand || (it.sprite && it.sprite->path == "sprites/hint_hand.svg");
        handDrawn.push_back(hand);
    }
    void present() override {
        calls.push_back("present");
        pressedAtPresent.push_back(engine_.pointer().pressed);
    }

    std::vector<std::string> calls;
    std::vector<bool> pressedAtPresent;  // whether the frame shown had a press
    std::vector<bool> handDrawn;         // whether the frame drawn had the hint hand
    // The real pointer's events of a frame, given the frames drawn so far.
    std::function<void(int)> onInput;

private:
    Engine& engine_;
    std::deque<Input> inputs_;
};

std::vector<std::string> repeat(const std::vector<std::string>& part, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const std::vector<std::string> kFrame = {"input", "time", "draw", "present"};

autoplay::Options until(autoplay::Target::Kind kind) {
    autoplay::Options o;
    o.until = {kind, 0};
    return o;
}

TEST(FrameDriver, EachFrameTakesInputStepsDrawsAndPresentsUntilTheFramesRunOut) {
    for (int frames : {0, 1, 3}) {
        TestWorld world;
        ASSERT_TRUE(world.load("flow/plain.json"));
        ScriptedHost host(world.engine());
        FrameDriver::Settings s;
        s.maxFrames = frames;
        FrameDriver driver(world.engine(), host, std::move(s));
        EXPECT_EQ(driver.run(), 7) << "the backend's exit code";
        std::vector<std::string> want = repeat(kFrame, frames);
        want.push_back("end");
        EXPECT_EQ(host.calls, want) << frames << " frames";
        EXPECT_EQ(world.engine().frameCount(), frames);
    }
}

TEST(FrameDriver, AFrameOutOfSightStepsNothingAndAQuitEndsTheRun) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/plain.json"));
    using In = FrameHost::Input;
    ScriptedHost host(world.engine(), {In::Step, In::Skip, In::Skip, In::Step, In::Quit});
    FrameDriver driver(world.engine(), host, {});
    driver.run();
    std::vector<std::string> want = kFrame;
    want.insert(want.end(), {"input", "input"});
    want.insert(want.end(), kFrame.begin(), kFrame.end());
    want.insert(want.end(), {"input", "end"});
    EXPECT_EQ(host.calls, want);
    EXPECT_EQ(driver.frames(), 2);
    EXPECT_EQ(world.engine().frameCount(), 2);
}

TEST(FrameDriver, TheGameAskingToQuitEndsTheRunAfterThatFrame) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/plain.json"));
    ScriptedHost host(world.engine());
    FrameDriver driver(world.engine(), host, {});
    world.engine().requestQuit();
    driver.run();
    std::vector<std::string> want = kFrame;
    want.push_back("end");
    EXPECT_EQ(host.calls, want);
}

// The autoplay's first press goes into the very first frame on every backend: before the
// step, not after it (a window once lagged the headless run by that frame).
TEST(FrameDriver, TheAutoplaysFirstPressReachesTheFirstFrame) {
    TestWorld world;  // preferences in memory: the consent panel asks first
    ASSERT_TRUE(world.loadScene(0));
    autoplay::Autoplay player(world.engine(), until(autoplay::Target::Kind::Selection));
    ScriptedHost host(world.engine());
    FrameDriver::Settings s;
    s.maxFrames = 3;
    s.player = &player;
    FrameDriver(world.engine(), host, std::move(s)).run();
    EXPECT_EQ(host.pressedAtPresent, (std::vector<bool>{true, false, false}));
}

// The hint hand goes at the first touch: the frame that touch comes in is drawn without it,
// on every backend, because the hand looks at the frame after its step.
TEST(FrameDriver, TheHintHandIsGoneInTheFrameOfTheFirstTouch) {
    MemoryPrefs prefs({{"PolicyOff", 100}});  // consent on record: the play button is the child's
    TestWorld::Setup setup;
    setup.prefs = &prefs;
    TestWorld world(setup);
    ASSERT_TRUE(world.loadScene(0));
    world.step();
    hint::HintHand hint(world.engine());
    ScriptedHost host(world.engine());
    int touchedAt = -1;
    host.onInput = [&](int drawn) {
        if (touchedAt < 0 && drawn > 0 && host.handDrawn.back()) {
            touchedAt = drawn;
            world.engine().pointerDown({20, 20});  // away from every button
        }
    };
    FrameDriver::Settings s;
    s.maxFrames = 9 * 60;  // the hand shows after 6 idle seconds
    s.hint = &hint;
    FrameDriver(world.engine(), host, std::move(s)).run();
    ASSERT_GT(touchedAt, 0) << "the hand never showed";
    ASSERT_LT(touchedAt, int(host.handDrawn.size()));
    EXPECT_TRUE(host.handDrawn[size_t(touchedAt) - 1]);
    EXPECT_FALSE(host.handDrawn[size_t(touchedAt)]) << "still drawn in the frame of the touch";
}

TEST(FrameDriver, TheVerdictEndsTheProgramsRunAndThePagesGoesOn) {
    for (bool endAtVerdict : {true, false}) {
        TestWorld world;
        ASSERT_TRUE(world.loadScene(1));  // the selection: reached at the first look
        autoplay::Autoplay player(world.engine(), until(autoplay::Target::Kind::Selection));
        ScriptedHost host(world.engine());
        int verdicts = 0, code = -1;
        FrameDriver::Settings s;
        s.maxFrames = 5;
        s.player = &player;
        s.endAtVerdict = endAtVerdict;
        s.onVerdict = [&](const autoplay::Autoplay& p) {
            ++verdicts;
            code = p.exitCode();
        };
        FrameDriver driver(world.engine(), host, std::move(s));
        driver.run();
        EXPECT_EQ(verdicts, 1);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(driver.frames(), endAtVerdict ? 1 : 5);
    }
}

}  // namespace
