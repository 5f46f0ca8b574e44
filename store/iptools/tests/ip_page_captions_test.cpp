// The captions as the result pages show them: the idle text is the empty
// one, for steps not reached and for negative report values; the ladder
// edges and the step words.
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpCaptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr uint64_t P2(int n)
{
    return uint64_t{1} << n;
}

struct SCountCase {
    uint64_t bytes;
    const char* net;  // byte units, or null: not this ladder's case
    const char* tel;  // bit units, or null
};

TEST(IpPageCaptions, SizeLadderEdges)
{
    const SCountCase cases[] = {
        {1023, "1023 Bytes", nullptr},
        {1024, "1.000 kB", nullptr},
        {P2(20) - 1, "1023.999 kB", nullptr},
        {P2(30), "1.000 GB", nullptr},
        {P2(32) - 1, "4.000 GB", nullptr},
        {P2(32), "4.000 GB", nullptr},
        {P2(40), "1.000 TB", nullptr},
        {124, nullptr, "992 bits"},
        {125, nullptr, "1.000 kbit"},
        {125000, nullptr, "1.000 Mbit"},
        {125000000, nullptr, "1.000 Gbit"},
        {P2(29), nullptr, "4.295 Gbit"},
        {125000000000ull, nullptr, "1.000 Tbit"},
        // 2^64 bits: past 64 bits, still the Ebit row.
        {P2(61), "2.000 EB", "18.447 Ebit"},
    };
    for (const SCountCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        char net[KESTA_CAPTION_SIZE] = "?", tel[KESTA_CAPTION_SIZE] = "?";
        _ftptest_size_to_caption(KESTA_STEP_PASS, c.bytes, net, tel, KESTA_CAPTION_EMPTY);
        if (c.net) {
            EXPECT_STREQ(c.net, net);
        }
        if (c.tel) {
            EXPECT_STREQ(c.tel, tel);
        }
    }
}

TEST(IpPageCaptions, SpeedEdges)
{
    struct {
        int32_t rate;
        const char* net;
        const char* tel;
    } const cases[] = {
        {0, "0 Bytes/s", "0 bits/s"},
        {INT32_MAX, "2.000 GB/s", "17.180 Gbit/s"},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        char net[KESTA_CAPTION_SIZE] = "?", tel[KESTA_CAPTION_SIZE] = "?";
        _ftptest_speed_to_caption(KESTA_STEP_INPROGRESS, c.rate, net, tel, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ(c.net, net);
        EXPECT_STREQ(c.tel, tel);
        _http_speed_to_caption(KESTA_STEP_FAIL, c.rate, net, tel, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ(c.net, net);
        EXPECT_STREQ(c.tel, tel);
    }
}

TEST(IpPageCaptions, NegativeOrTopBitCountsShowTheIdleText)
{
    char net[KESTA_CAPTION_SIZE] = "?", tel[KESTA_CAPTION_SIZE] = "?";
    _http_size_to_caption(KESTA_STEP_PASS, -5, net, tel, KESTA_CAPTION_EMPTY);
    EXPECT_STREQ("", net);
    EXPECT_STREQ("", tel);
    std::snprintf(net, sizeof net, "?");
    _ftptest_size_to_caption(KESTA_STEP_PASS, UINT64_MAX, net, tel, KESTA_CAPTION_EMPTY);
    EXPECT_STREQ("", net);
    EXPECT_STREQ("", tel);
    // The reports keep their own idle text.
    _http_size_to_caption(KESTA_STEP_PASS, -5, net, tel);
    EXPECT_STREQ("&nbsp;", net);
}

TEST(IpPageCaptions, StepsNotReachedAreEmptyWhateverTheNumbers)
{
    for (int32_t step : {0, 1, 2, 3}) {
        SCOPED_TRACE(step);
        char a[KESTA_CAPTION_SIZE] = "?", b[KESTA_CAPTION_SIZE] = "?";
        _ftptest_time_to_caption(step, 1234, a, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ("", a);
        std::snprintf(a, sizeof a, "?");
        _ftptest_size_to_caption(step, P2(30), a, b, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ("", a);
        EXPECT_STREQ("", b);
        std::snprintf(a, sizeof a, "?");
        std::snprintf(b, sizeof b, "?");
        _http_speed_to_caption(step, 1000, a, b, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ("", a);
        EXPECT_STREQ("", b);
    }
    char a[KESTA_CAPTION_SIZE] = "?";
    _http_time_to_caption(KESTA_STEP_PASS, 250, a, KESTA_CAPTION_EMPTY);
    EXPECT_STREQ("250 ms", a);
}

TEST(IpPageCaptions, StepWords)
{
    struct {
        int32_t step;
        const char* word;
    } const cases[] = {
        {2, "N/A"}, {4, "In Progress..."}, {5, "FAILED"}, {6, "PASS"}, {0, ""}, {1, ""}, {3, ""}, {7, ""}, {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        char a[KESTA_CAPTION_SIZE] = "?";
        _ftptest_step_to_caption(c.step, a, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ(c.word, a);
        std::snprintf(a, sizeof a, "?");
        _http_step_to_caption(c.step, a, KESTA_CAPTION_EMPTY);
        EXPECT_STREQ(c.word, a);
    }
}

TEST(IpPageCaptions, ANullSecondBufferIsLeftAlone)
{
    char a[KESTA_CAPTION_SIZE] = "?";
    _ftptest_size_to_caption(KESTA_STEP_PASS, 1024, a, nullptr, KESTA_CAPTION_EMPTY);
    EXPECT_STREQ("1.000 kB", a);
    _http_speed_to_caption(KESTA_STEP_PASS, 125, a, nullptr, KESTA_CAPTION_EMPTY);
    EXPECT_STREQ("125 Bytes/s", a);
    _ftptest_speed_to_caption(KESTA_STEP_INIT, 125, a, nullptr, KESTA_CAPTION_EMPTY);
    EXPECT_STREQ("", a);
}

}  // namespace
