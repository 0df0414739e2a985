// The drag notifications: callbacks in subscription order, unsubscribing by token, and a
// raise that keeps to the list it started with while callbacks change the subscriptions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shop/ActionEvent.h"

namespace {

TEST(ActionEvent, CallsItsCallbacksInTheOrderTheyWereAdded) {
    ActionEvent ev;
    std::string heard;
    ev.subscribe([&] { heard += "a"; });
    ev.subscribe([&] { heard += "b"; });
    ev.subscribe([&] { heard += "c"; });
    ev.raise();
    ev.raise();
    EXPECT_EQ(heard, "abcabc");
}

TEST(ActionEvent, UnsubscribingRemovesOnlyThatSubscription) {
    ActionEvent ev;
    std::string heard;
    ev.subscribe([&] { heard += "a"; });
    const ActionEvent::Token b = ev.subscribe([&] { heard += "b"; });
    // The same callback twice is two subscriptions; removing one keeps the other.
    auto c = [&] { heard += "c"; };
    const ActionEvent::Token c1 = ev.subscribe(c);
    ev.subscribe(c);
    ev.unsubscribe(b);
    ev.unsubscribe(c1);
    ev.unsubscribe(b);      // already gone
    ev.unsubscribe(12345);  // never handed out
    ev.raise();
    EXPECT_EQ(heard, "ac");
    EXPECT_EQ(ev.size(), 2u);
}

TEST(ActionEvent, AnEventWhoseSubscribersAllLeftCallsNobody) {
    ActionEvent ev;
    int calls = 0;
    EXPECT_TRUE(ev.empty());
    ev.raise();
    const ActionEvent::Token t = ev.subscribe([&] { ++calls; });
    ev.unsubscribe(t);
    ev.raise();
    EXPECT_TRUE(ev.empty());
    EXPECT_EQ(calls, 0);
}

// What a callback does to the subscriptions while the event is being raised, and what each
// of two raises then calls.
struct SnapshotCase {
    std::string name;
    // Subscribes the callbacks; `log` collects their names.
    std::function<void(ActionEvent&, std::string& log)> setUp;
    std::string firstRaise;
    std::string secondRaise;
};

TEST(ActionEvent, ARaiseInProgressWorksOnTheListAsItWasWhenItBegan) {
    const std::vector<SnapshotCase> cases = {
        {"a callback unsubscribes itself",
         [](ActionEvent& ev, std::string& log) {
             auto self = std::make_shared<ActionEvent::Token>();
             *self = ev.subscribe([&ev, &log, self] {
                 log += "once ";
                 ev.unsubscribe(*self);
             });
             ev.subscribe([&log] { log += "after "; });
         },
         "once after ", "after "},
        {"a callback unsubscribes a later one",
         [](ActionEvent& ev, std::string& log) {
             auto later = std::make_shared<ActionEvent::Token>();
             ev.subscribe([&ev, &log, later] {
                 log += "first ";
                 ev.unsubscribe(*later);
             });
             *later = ev.subscribe([&log] { log += "later "; });
         },
         "first later ", "first "},
        {"a callback subscribes a new one",
         [](ActionEvent& ev, std::string& log) {
             ev.subscribe([&ev, &log] {
                 log += "adder ";
                 ev.subscribe([&log] { log += "new "; });
             });
         },
         // The second raise runs the adder again, which adds another "new" for the third.
         "adder ", "adder new "},
        {"a callback replaces every subscription",
         [](ActionEvent& ev, std::string& log) {
             auto tokens = std::make_shared<std::vector<ActionEvent::Token>>();
             tokens->push_back(ev.subscribe([&ev, &log, tokens] {
                 log += "clear ";
                 for (auto t : *tokens) ev.unsubscribe(t);
                 ev.subscribe([&log] { log += "replacement "; });
             }));
             tokens->push_back(ev.subscribe([&log] { log += "old "; }));
         },
         "clear old ", "replacement "},
    };
    for (const auto& c : cases) {
        ActionEvent ev;
        std::string log;
        c.setUp(ev, log);
        ev.raise();
        EXPECT_EQ(log, c.firstRaise) << c.name;
        log.clear();
        ev.raise();
        EXPECT_EQ(log, c.secondRaise) << c.name;
    }
}

TEST(ActionEvent, ACallbackMayRaiseTheSameEventAgain) {
    ActionEvent ev;
    int depth = 0;
    std::string log;
    ev.subscribe([&] {
        log += "in" + std::to_string(depth) + " ";
        if (depth++ == 0) ev.raise();
    });
    ev.subscribe([&] { log += "tail "; });
    ev.raise();
    EXPECT_EQ(log, "in0 in1 tail tail ");
}

}  // namespace
