// The IPTV tab base: which texts are IPv4 addresses (and their numbers),
// which are multicast, which are port numbers, the answers of a plain tab,
// and no IPTV client on a port without a network client.
#include "platform-ui/iptv/KestaIPTVTest_Base.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class IptvTabBase : public ::testing::Test {
protected:
    CKestaIPTVTest_Base tab{"tab", 4711};
};

TEST_F(IptvTabBase, AddressesAndTheirNumbers)
{
    const struct {
        const char* text;
        int ok;
        std::array<int, 4> n;
    } cases[] = {
        {"0.0.0.0", 1, {0, 0, 0, 0}},
        {"255.255.255.255", 1, {255, 255, 255, 255}},
        {"256.1.1.1", 0, {}},
        {"1.2.3", 0, {}},
        {"-1.2.3.4", 0, {}},
        {"1.2.3.4.5", 1, {1, 2, 3, 4}},
        {"10.0.0.1xyz", 1, {10, 0, 0, 1}},
        {"1.2.3.256", 0, {}},
        {"", 0, {}},
        {"abc", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::array<int, 4> got{-7, -7, -7, -7};
        EXPECT_EQ(c.ok, tab._IsIpAddress(c.text, &got[0], &got[1], &got[2], &got[3]));
        if (c.ok)
            EXPECT_EQ(c.n, got);
        else
            EXPECT_EQ((std::array<int, 4>{-7, -7, -7, -7}), got);
        // Out-integers may be left out.
        EXPECT_EQ(c.ok, tab._IsIpAddress(c.text, nullptr, nullptr, nullptr, nullptr));
    }
    int only = 0;
    EXPECT_EQ(1, tab._IsIpAddress("9.8.7.6", nullptr, nullptr, &only, nullptr));
    EXPECT_EQ(7, only);
    EXPECT_EQ(0, tab._IsIpAddress(nullptr, &only, nullptr, nullptr, nullptr));
}

TEST_F(IptvTabBase, MulticastIsAnAddressFrom224To239)
{
    const struct {
        const char* text;
        int ok;
    } cases[] = {{"224.0.0.1", 1}, {"239.255.255.255", 1}, {"223.255.255.255", 0}, {"240.0.0.1", 0},
                 {"224.0.0", 0},   {"239.256.0.1", 0},     {"230.1.2.3junk", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.ok, tab._IsMulticastIpAddress(c.text));
    }
    EXPECT_EQ(0, tab._IsMulticastIpAddress(nullptr));
}

TEST_F(IptvTabBase, PortNumbersFrom0To65535)
{
    const struct {
        const char* text;
        int ok;
    } cases[] = {{"0", 1}, {"65535", 1}, {"80abc", 1}, {" 80", 1}, {"65536", 0}, {"-1", 0}, {"", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.ok, tab._IsPortNumber(c.text));
    }
    EXPECT_EQ(0, tab._IsPortNumber(nullptr));
}

// The checks are asked through the object: a refined address check decides
// what is multicast too.
TEST_F(IptvTabBase, MulticastAsksTheObjectsAddressCheck)
{
    struct CNoAddresses : CKestaIPTVTest_Base {
        using CKestaIPTVTest_Base::CKestaIPTVTest_Base;
        int _IsIpAddress(const char*, int*, int*, int*, int*) override { return 0; }
    } refined("refined", 4711);
    EXPECT_EQ(0, refined._IsMulticastIpAddress("224.0.0.1"));
}

TEST_F(IptvTabBase, APlainTabIsNeitherProbeNorEditorAndHasNoClients)
{
    EXPECT_EQ(0, tab.isProbePage());
    EXPECT_EQ(0, tab.isEditorPage());
    EXPECT_EQ(0, tab.SetTimer());
    EXPECT_EQ(0, tab.resetToolBox(-1));
    EXPECT_EQ(4711, tab.getPortID());
    EXPECT_EQ(nullptr, tab.getNetClient());
    EXPECT_EQ(nullptr, tab.getIptvClient());
    CKestaIPTVTest_Base withBar("setup", 4711, 0, nullptr);
    EXPECT_EQ(nullptr, withBar.getIptvClient());
}

}  // namespace
