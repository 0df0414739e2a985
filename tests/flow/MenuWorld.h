// A program run over the menu scenes for tests: a TestWorld on preferences that outlive it (so
// a second run sees what the first one saved), with presses on UI objects by name and the
// trace lines the menu tests look for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/MemoryPrefs.h"
#include "sdk/AdTrace.h"
#include "sdk/ParentalGate.h"
#include "support/TestWorld.h"

namespace pw::test {

class MenuWorld {
public:
    explicit MenuWorld(MemoryPrefs& prefs, Reachability reach = Reachability::ViaLocalArea) {
        TestWorld::Setup s;
        s.prefs = &prefs;
        s.reachability = reach;
        world = std::make_unique<TestWorld>(s);
    }

    TestWorld& operator*() { return *world; }
    TestWorld* operator->() { return world.get(); }

    // A press and release on the middle of a UI object.
    void click(const std::string& name) {
        auto* r = world->component<RectTransform>(name);
        ASSERT_NE(r, nullptr) << name;
        world->pressScreen(r->screenRect().center());
        world->releaseScreen();
    }

    // The parental gate showing now is answered through its buttons, as a grown-up (right) or
    // a child guessing (wrong) would.
    void answerGate(bool right = true) {
        auto gate = sdk::ParentalGate::existing();
        ASSERT_TRUE(gate && gate->showing()) << "no gate is asking";
        int answer = gate->answer();
        int typed = right ? answer : (answer == 981 ? 980 : answer + 1);
        for (char d : std::to_string(typed)) {
            world->pressScreen(gate->buttonRect(d - '0').center());
            world->releaseScreen();
        }
    }
    bool gateShowing() const {
        auto gate = sdk::ParentalGate::existing();
        return gate && gate->showing();
    }

    std::vector<std::string> ad() const { return adLines(world->trace()); }
    int adCount(const std::string& line) const { return countOf(ad(), line); }
    int initCount() const { return adCount("init main"); }

    // Index of the first trace line that ends with `text` (after its frame number), or -1.
    int traceIndex(const std::string& text) const {
        const auto& t = world->trace();
        for (size_t i = 0; i < t.size(); ++i) {
            size_t space = t[i].find(' ');
            if (space != std::string::npos && t[i].compare(space + 1, std::string::npos, text) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }
    int traceCount(const std::string& text) const {
        int n = 0;
        for (const auto& l : world->trace()) {
            size_t space = l.find(' ');
            if (space != std::string::npos && l.compare(space + 1, std::string::npos, text) == 0)
                ++n;
        }
        return n;
    }

    std::unique_ptr<TestWorld> world;
};

// Whether the menu's object of that name is there and showing.
inline bool active(MenuWorld& w, const std::string& name) {
    GameObject* o = w->object(name);
    return o && o->activeInHierarchy();
}

}  // namespace pw::test
