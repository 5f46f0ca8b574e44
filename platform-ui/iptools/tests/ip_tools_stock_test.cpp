// The answers of the dial-up ports' hooks without a Bluetooth client or a
// data card: neither port may be chosen, each refusal gives its reason in
// the caller's 512-character buffer, and the stock makes no data-card tab.
#include "platform-ui/iptools/KestaIpToolsHooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(StockHooks, TheDialUpPortsAreRefusedWithTheirReasons)
{
    const struct {
        const char* port;
        int (*isAble)(char*, size_t);
        const char* reason;
    } cases[] = {{"Bluetooth", KestaMiscIpTools_isAbleBluetoothDialUp, "Bluetooth Not Paired!"},
                 {"data card", KestaMiscIpTools_isAbleDatacardDialUp, "No Datacard Device Detected!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        // A stale, unterminated buffer: the reason replaces its start.
        char buf[KESTA_IPTOOLS_REASON_SIZE];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(0, c.isAble(buf, sizeof buf));
        EXPECT_STREQ(c.reason, buf);
        const size_t end = std::strlen(c.reason) + 1;
        EXPECT_EQ(std::string(sizeof buf - end, 'x'), std::string(buf + end, sizeof buf - end))
            << "nothing written past the reason";
        // A cleared buffer, as the setup tab passes it.
        char cleared[512] = {};
        EXPECT_EQ(0, c.isAble(cleared, sizeof cleared));
        EXPECT_STREQ(c.reason, cleared);
        EXPECT_EQ(0, c.isAble(nullptr, 0)) << "no buffer: still refused";
    }
}

TEST(StockHooks, NoDataCardTabIsMade)
{
    for (int port : {1004, 1005, 1002}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(nullptr, KestaMiscIpTools_allocDatacardDialUpTab(port));
        EXPECT_EQ(nullptr, KestaMiscIpTools_allocDatacardPortUI(port));
    }
}

}  // namespace
