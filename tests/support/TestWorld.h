// A headless program run for tests: an engine with seeded random numbers, silent audio that
// keeps time, preferences in memory, and the trace and log collected in memory. Loads fixture
// scenes, steps frames, and presses, drags and releases at world points or on named objects,
// through the same pointer path a finger takes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessAudio.h"
#include "engine/Engine.h"

namespace pw::test {

class TestWorld {
public:
    struct Setup {
        uint32_t seed = 1;
        PrefsStorage* prefs = nullptr;  // nullptr: in memory
        Reachability reachability = Reachability::ViaLocalArea;
        std::string assetsDir;  // empty: the game's assets
    };
    TestWorld();
    explicit TestWorld(Setup setup);
    ~TestWorld();

    Engine& engine() { return *engine_; }
    HeadlessAudio& audio() { return audio_; }

    // A scene file under tests/fixtures/ (e.g. "engine/triggers.json"), loaded now.
    bool load(const std::string& fixture);
    // A scene of the game by build index, loaded now.
    bool loadScene(int buildIndex);

    void step(int frames = 1);
    void stepSeconds(float seconds);  // whole frames of 1/60 s covering `seconds`

    Vec2 toScreen(Vec3 world) const;
    Vec3 centerOf(const std::string& objectName) const;  // collider centre, else position
    // Each gesture call steps the frames it needs: a press is one frame, each drag step one.
    void press(Vec3 world);
    void pressOn(const std::string& objectName);
    void dragTo(Vec3 world, int frames = 6);
    void release();
    void tap(Vec3 world);
    void tapOn(const std::string& objectName);
    // Screen-pixel versions for UI.
    void pressScreen(Vec2 p);
    void dragScreen(Vec2 to, int frames = 6);
    void releaseScreen();

    // Any object with that name, active or not.
    GameObject* object(const std::string& name) const;
    template <class T>
    T* component(const std::string& objectName) const {
        GameObject* o = object(objectName);
        return o ? o->getComponent<T>() : nullptr;
    }

    const std::vector<std::string>& trace() const { return trace_; }
    const std::vector<std::string>& logs() const { return logs_; }
    bool logged(const std::string& part) const;  // a log line contains it
    int countLogs(const std::string& part) const;

private:
    HeadlessAudio audio_;
    std::vector<std::string> trace_;
    std::vector<std::string> logs_;
    Vec2 pointer_;
    std::unique_ptr<Engine> engine_;
};

// Frames at another screen rate than the test world's 60 Hz; the pointer stays where it is.
void stepAt(TestWorld& world, float hz, int frames = 1);

}  // namespace pw::test
