/*
 * Checks what opening a store address leaves behind, one log line and the remembered last address,
 * and that an opener gets the address only while it is set.
 */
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

TEST(Store, ABackendsOpenerGetsTheAddressOnceItMayOpen) {
    TestWorld world;
    std::vector<std::string> opened;
    pw::Store::setOpener([&](const std::string& a) { opened.push_back(a); });
    pw::Store::open("market://details?id=com.example.c");
    // The opener refers to the local list, so it is cleared before the test ends; the next open
    // must not reach the list.
    pw::Store::setOpener(nullptr);
    pw::Store::open("market://details?id=com.example.d");
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.c"}));
}
