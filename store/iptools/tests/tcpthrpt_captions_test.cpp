// The TCP throughput pages' captions over the shared ladders: sizes read
// unsigned in 32 and 64 bits, speeds signed, times as seconds, and a
// validity word of 0 emptying both texts.
#include "store/iptools/IpCaptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

struct SPair {
    std::string bytes, bits;
};

SPair size32(uint32_t n)
{
    // Both buffers start as "x", so a call that writes nothing returns "x" and cannot pass for one
    // that empties the text.
    char a[256] = "x", b[256] = "x";
    _tcpthrpt_size2cap(1, n, a, b);
    return {a, b};
}

SPair size64(uint64_t n)
{
    char a[256] = "x", b[256] = "x";
    _tcpthrpt_bigsize2cap(1, n, a, b);
    return {a, b};
}

SPair speed(int32_t n)
{
    char a[256] = "x", b[256] = "x";
    _tcpthrpt_speed2cap(1, n, a, b);
    return {a, b};
}

TEST(TcpThrptCaptions, SizesInBothUnits)
{
    // A daemon word of all ones is a size, never a negative count.
    EXPECT_EQ("4.000 GB", size32(0xFFFFFFFFu).bytes);
    // Bits scale by 1000 and bytes by 1024: 4294967295 * 8 = 34359738360 bits, shown as 34.360
    // Gbit.
    EXPECT_EQ("34.360 Gbit", size32(0xFFFFFFFFu).bits);
    EXPECT_EQ("1023 Bytes", size32(1023).bytes);
    // The unit changes at 1000 bits: 124 * 8 = 992 stays in bits, 125 * 8 = 1000 becomes 1.000
    // kbit.
    EXPECT_EQ("992 bits", size32(124).bits);
    EXPECT_EQ("1.000 kbit", size32(125).bits);
    EXPECT_EQ("1.000 TB", size64(uint64_t{1} << 40).bytes);
    EXPECT_EQ("1.000 EB", size64(uint64_t{1} << 60).bytes);
    EXPECT_EQ("1.000 Tbit", size64(125000000000ull).bits);
    // 2^29 bytes are 2^32 = 4294967296 bits, hence 4.295 Gbit.
    EXPECT_EQ("4.295 Gbit", size64(uint64_t{1} << 29).bits);
}

TEST(TcpThrptCaptions, SpeedsAndNegativeOnes)
{
    EXPECT_EQ("0 Bytes/s", speed(0).bytes);
    EXPECT_EQ("0 bits/s", speed(0).bits);
    // 1000000 / 1024 = 976.5625, printed with three decimals.
    EXPECT_EQ("976.562 kB/s", speed(1000000).bytes);
    EXPECT_EQ("8.000 Mbit/s", speed(1000000).bits);
    // Widened with its sign: no EB/s row, the empty texts.
    EXPECT_EQ("", speed(-1).bytes);
    EXPECT_EQ("", speed(-1).bits);
}

TEST(TcpThrptCaptions, TimesAsSeconds)
{
    const struct {
        uint32_t ms;
        const char* want;
    } cases[] = {{0, "0.000"}, {5, "0.005"}, {1234, "1.234"}, {4500, "4.500"}};
    for (const auto& c : cases) {
        char text[256] = "x";
        _tcpthrpt_time2cap(1, c.ms, text);
        EXPECT_STREQ(c.want, text) << c.ms;
    }
}

TEST(TcpThrptCaptions, ValidityZeroEmptiesEveryText)
{
    char a[256] = "x", b[256] = "x";
    _tcpthrpt_size2cap(0, 5000, a, b);
    EXPECT_STREQ("", a);
    EXPECT_STREQ("", b);
    // The call before has emptied both buffers, so they are marked again; otherwise the next check
    // would pass even if nothing were written.
    std::snprintf(a, sizeof a, "x");
    std::snprintf(b, sizeof b, "x");
    _tcpthrpt_bigsize2cap(0, 5000, a, b);
    EXPECT_STREQ("", a);
    EXPECT_STREQ("", b);
    std::snprintf(a, sizeof a, "x");
    std::snprintf(b, sizeof b, "x");
    _tcpthrpt_speed2cap(0, 5000, a, b);
    EXPECT_STREQ("", a);
    EXPECT_STREQ("", b);
    std::snprintf(a, sizeof a, "x");
    _tcpthrpt_time2cap(0, 5000, a);
    EXPECT_STREQ("", a);
}

TEST(TcpThrptCaptions, NullBuffersAreLeftAlone)
{
    char a[256] = "x";
    // One missing buffer is no error: the other is still filled, and 1000 stays in Bytes as it is
    // below 1024.
    EXPECT_EQ(0, _tcpthrpt_speed2cap(1, 1000, a, nullptr));
    EXPECT_STREQ("1000 Bytes/s", a);
    EXPECT_EQ(0, _tcpthrpt_size2cap(1, 1000, nullptr, nullptr));
    // The time has a single text, so without its buffer the call fails, unlike the size with both
    // of its buffers missing.
    EXPECT_EQ(-1, _tcpthrpt_time2cap(1, 1000, nullptr));
}

}  // namespace
