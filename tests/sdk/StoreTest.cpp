#include <gtest/gtest.h>

#include "platform/store.h"
#include "support/TestWorld.h"

using pw::test::TestWorld;

TEST(Store, OpeningAnAddressLogsItAndRemembersIt) {
    TestWorld world;
    for (const char* address : {"market://details?id=com.example.a", "https://example.com/b"}) {
        pw::Store::open(address);
        EXPECT_EQ(pw::Store::lastAddress(), address);
        EXPECT_EQ(world.countLogs(std::string("store: ") + address), 1);
    }
}
