// Trigger pairs among many colliders: the engine looks only at colliders whose boxes can
// touch, and must still report exactly what comparing every pair would, in the same order.
// The reference here compares every pair, frame by frame, while boxes wander over a grid
// where many of them touch edge to edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

std::vector<std::string> g_heard;

// Writes down every trigger hook its object receives.
class TriggerEar : public Component {
    PW_COMPONENT(TriggerEar)
public:
    void onTriggerEnter(BoxCollider2D& o) override { note("enter", o); }
    void onTriggerStay(BoxCollider2D& o) override { note("stay", o); }
    void onTriggerExit(BoxCollider2D& o) override { note("exit", o); }

private:
    void note(const char* what, BoxCollider2D& o) {
        g_heard.push_back(gameObject().name() + " " + what + " " + o.gameObject().name());
    }
};
PW_TYPE(TriggerEar)
void TriggerEar::describe(TypeBuilder<TriggerEar>&) {}

struct Pair {
    BoxCollider2D* a;
    BoxCollider2D* b;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// What comparing every pair gives for one trigger step: enters, then stays, then exits; each
// pair in the colliders' creation order, the first one's object told first.
class EveryPair {
public:
    std::vector<std::string> step(const std::vector<BoxCollider2D*>& colliders) {
        std::vector<BoxCollider2D*> live;
        for (auto* c : colliders)
            if (c->isActiveAndEnabled()) live.push_back(c);
        std::vector<Pair> now;
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j)
                if ((live[i]->isTrigger() || live[j]->isTrigger()) &&
                    &live[i]->gameObject() != &live[j]->gameObject() &&
                    live[i]->bounds().overlaps(live[j]->bounds()))
                    now.push_back({live[i], live[j]});
        std::vector<std::string> heard;
        // A collider that has just left hears nothing of the exit.
        auto tell = [&](const Pair& p, const char* what) {
            if (p.a->isActiveAndEnabled())
                heard.push_back(p.a->gameObject().name() + " " + what + " " +
                                p.b->gameObject().name());
            if (p.b->isActiveAndEnabled())
                heard.push_back(p.b->gameObject().name() + " " + what + " " +
                                p.a->gameObject().name());
        };
        auto in = [](const std::vector<Pair>& set, const Pair& p) {
            return std::find(set.begin(), set.end(), p) != set.end();
        };
        for (auto& p : now)
            if (!in(before_, p)) tell(p, "enter");
        for (auto& p : now)
            if (in(before_, p)) tell(p, "stay");
        for (auto& p : before_)
            if (!in(now, p)) tell(p, "exit");
        before_ = now;
        return heard;
    }

private:
    std::vector<Pair> before_;
};

struct Crowd {
    const char* name;
    int colliders;
    int triggerEvery;  // every n-th collider is a trigger
    float spread;      // half the side of the square they wander in
    Vec2 size;
};

void PrintTo(const Crowd& c, std::ostream* os) { *os << c.name; }

class TriggerPairs : public ::testing::TestWithParam<Crowd> {
protected:
    void SetUp() override {
        registerType<TriggerEar>();
        g_heard.clear();
    }
    TestWorld world;
};

TEST_P(TriggerPairs, ReportWhatComparingEveryPairReportsInTheSameOrder) {
    const Crowd& crowd = GetParam();
    std::vector<GameObject*> objects;
    std::vector<BoxCollider2D*> colliders;
    for (int i = 0; i < crowd.colliders; ++i) {
        GameObject* o = world.engine().createObject("o" + std::to_string(i));
        o->addComponent<TriggerEar>();
        auto* c = o->addComponent<BoxCollider2D>();
        c->setSize(crowd.size);
        c->setTrigger(i % crowd.triggerEvery == 0);
        if (i % 7 == 3) {  // a second collider on the same object never pairs with the first
            auto* second = o->addComponent<BoxCollider2D>();
            second->setSize(crowd.size * 0.5f);
            second->setTrigger(true);
            colliders.push_back(c);
            colliders.push_back(second);
        } else {
            colliders.push_back(c);
        }
        if (i % 5 == 1) o->transform().setLocalScale({-1, 1, 1});  // mirrored boxes
        objects.push_back(o);
    }
    EveryPair reference;
    std::vector<std::string> expected;
    for (int frame = 0; frame < 40; ++frame) {
        for (size_t i = 0; i < objects.size(); ++i) {
            // On a grid of half the box size, so many boxes meet exactly edge to edge.
            float step = crowd.size.x / 2;
            float x =
                std::round(crowd.spread * std::sin(0.37f * float(i) + 0.21f * float(frame)) / step);
            float y =
                std::round(crowd.spread * std::cos(0.53f * float(i) - 0.17f * float(frame)) / step);
            objects[i]->transform().setPosition({x * step, y * step, 0});
            objects[i]->setActive(!(frame % 9 == 4 && i % 6 == 2));  // some leave for a frame
        }
        if (frame == 20) colliders[1]->setEnabled(false);
        for (auto& line : reference.step(colliders)) expected.push_back(line);
        world.step();
    }
    EXPECT_GT(expected.size(), 100u) << "the crowd should meet often";
    EXPECT_EQ(g_heard, expected);
}

INSTANTIATE_TEST_SUITE_P(Crowds, TriggerPairs,
                         ::testing::Values(Crowd{"Few", 6, 2, 1.5f, {1, 1}},
                                           Crowd{"DenseAllTriggers", 60, 1, 3, {1, 1}},
                                           Crowd{"SparseSomeTriggers", 120, 4, 8, {0.8f, 1.6f}},
                                           Crowd{"WideFlatBoxes", 50, 3, 4, {4, 0.25f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
