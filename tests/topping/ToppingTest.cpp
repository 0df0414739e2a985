// The topping buttons, played with the finger: what the stage shows at its start for each dish
// kind and shape, how a piece pops onto the dish, what quick and extra presses leave, the sauce
// and cheese presses, and when the stage completes: the buttons shrink away and the oven door
// blinks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/fadeinout.h"
#include "topping/ToppingWorld.h"
#include "topping/sausebowl.h"

using namespace pw;
using namespace topping_test;

TEST(Topping, TheStageStartsWithTheCountsOfItsDishKindAndTheDishOfItsShape) {
    struct Case {
        int kind;
        const char* green;
        const char* red;
        const char* carrot;
    };
    // "-" is the scene's own text: a topping the dish kind does not use keeps it.
    for (const Case& k : {Case{0, "5", "5", "-"}, Case{1, "-", "-", "-"}, Case{2, "5", "5", "8"}}) {
        for (int shape : {0, 1, 2}) {
            auto w = loadTopping(k.kind, shape);
            ASSERT_TRUE(w);
            EXPECT_EQ(countOf(*w, "GreenCap"), k.green) << k.kind;
            EXPECT_EQ(countOf(*w, "RedCap"), k.red) << k.kind;
            EXPECT_EQ(countOf(*w, "Carrot"), k.carrot) << k.kind;
            EXPECT_EQ(countOf(*w, "Chicken"), "6") << k.kind;
            EXPECT_EQ(countOf(*w, "Sause"), "1") << k.kind;
            EXPECT_EQ(countOf(*w, "Cheese"), "1") << k.kind;
            EXPECT_EQ(Topping::counter, 0);
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(shown(*w, "Base" + std::to_string(j)), j == shape)
                    << "kind " << k.kind << ", shape " << shape << ", base " << j;
        }
    }
}

TEST(Topping, TheFixtureLoadsWithoutLogLines) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    w->step(5);
    EXPECT_TRUE(w->logs().empty()) << w->logs().front();
}
