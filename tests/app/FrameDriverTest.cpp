// The frame driver runs one sequence on every backend: the backend's input, the autoplay's
// input, the step, drawing, presenting, the autoplay's look; out-of-sight frames step nothing;
// the run ends when the user quits, the frames run out, the game quits or the autoplay gives
// its verdict (the page's run goes on after it).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "app/autoplay/Autoplay.h"
#include "support/TestWorld.h"

using namespace pw;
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
        if (inputs_.empty()) return Input::Step;
        const Input next = inputs_.front();
        inputs_.pop_front();
        return next;
    }
    float nextStep() override {
        calls.push_back("time");
        return 1.0f / 60;
    }
    void draw(const DrawList&) override { calls.push_back("draw"); }
    void present() override {
        calls.push_back("present");
        pressedAtPresent.push_back(engine_.pointer().pressed);
    }

    std::vector<std::string> calls;
    std::vector<bool> pressedAtPresent;  // whether the frame shown had a press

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
