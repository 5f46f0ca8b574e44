// The size, speed, time and step captions of the FTP and HTTP reports: the
// four unit ladders as one table of cases, negative daemon values, steps
// that have not started, null buffers, and the two tables of step words.
#include "store/iptools/IpCaptions.h"
#include "store/iptools/IpStepWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Some calls below leave out the blank argument and are still compared with this text, so it must
// equal the default that the caption functions use.
constexpr char kBlank[] = "&nbsp;";

// Default arguments don't carry over to a call through a function pointer, so the blank is passed
// explicitly. The "?" in the buffer shows up in the result if a caption function returns 0 without
// writing.
std::string text(int (*caption)(uint64_t, char*, const char*), uint64_t value)
{
    char out[KESTA_CAPTION_SIZE] = "?";
    EXPECT_EQ(0, caption(value, out, kBlank));
    return out;
}

// The same helper for signed values; the speed functions take int64_t, so their pointers don't fit
// text().
std::string speedText(int (*caption)(int64_t, char*, const char*), int64_t value)
{
    char out[KESTA_CAPTION_SIZE] = "?";
    EXPECT_EQ(0, caption(value, out, kBlank));
    return out;
}

TEST(IpCaptions, SizeLaddersInBytesAndBits)
{
    // The net ladder steps by 1024 and the tel ladder takes eight bits per byte and steps by 1000.
    // So 125 bytes are already 1.000 kbit, while 1023 bytes are still plain Bytes but 1023 * 8 =
    // 8184 bits, shown as 8.184 kbit.
    const struct {
        uint64_t bytes;
        const char* net;
        const char* tel;
    } cases[] = {
        {0, "0 Bytes", "0 bits"},
        {124, "124 Bytes", "992 bits"},
        {125, "125 Bytes", "1.000 kbit"},
        {1023, "1023 Bytes", "8.184 kbit"},
        {1024, "1.000 kB", "8.192 kbit"},
        {1ull << 20, "1.000 MB", "8.389 Mbit"},
        {(1ull << 20) - 1, "1023.999 kB", "8.389 Mbit"},
        {1ull << 30, "1.000 GB", "8.590 Gbit"},
        {1ull << 32, "4.000 GB", "34.360 Gbit"},
        {1ull << 40, "1.000 TB", "8.796 Tbit"},
        {1ull << 50, "1.000 PB", "9.007 Pbit"},
        {1ull << 60, "1.000 EB", "9.223 Ebit"},
        // Eight times the count no longer fits 64 bits: the bits are not
        // taken modulo 2^64, which would show 0.
        {1ull << 62, "4.000 EB", "36.893 Ebit"},
        // A negative daemon value sign-extended is no size.
        {~0ull, kBlank, kBlank},
        {static_cast<uint64_t>(INT64_MIN), kBlank, kBlank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.net, text(_nettest_size_to_netcap, c.bytes));
        EXPECT_EQ(c.tel, text(_nettest_size_to_telcap, c.bytes));
    }
}

TEST(IpCaptions, SpeedLaddersInBytesAndBitsPerSecond)
{
    // INT32_MAX is one byte short of 2 GB and rounds to 2.000 GB/s; times eight it is 17179869176
    // bits, shown as 17.180 Gbit/s.
    const struct {
        int64_t speed;
        const char* net;
        const char* tel;
    } cases[] = {
        {0, "0 Bytes/s", "0 bits/s"},
        {124, "124 Bytes/s", "992 bits/s"},
        {125, "125 Bytes/s", "1.000 kbit/s"},
        {1023, "1023 Bytes/s", "8.184 kbit/s"},
        {1024, "1.000 kB/s", "8.192 kbit/s"},
        {1 << 20, "1.000 MB/s", "8.389 Mbit/s"},
        {1 << 30, "1.000 GB/s", "8.590 Gbit/s"},
        {INT32_MAX, "2.000 GB/s", "17.180 Gbit/s"},
        {-1, kBlank, kBlank},
        {INT32_MIN, kBlank, kBlank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(c.net, speedText(_nettest_speed_to_netcap, c.speed));
        EXPECT_EQ(c.tel, speedText(_nettest_speed_to_telcap, c.speed));
    }
}

TEST(IpCaptions, StepsTheirTimesSizesAndSpeeds)
{
    // Only steps 4, 5 and 6 count as started, so a failed step still shows its figures. Step 2 has
    // a word of its own but no figures, and values outside the known steps are blank like step 3.
    const struct {
        int32_t step;
        const char* word;
        bool started;
    } cases[] = {{0, kBlank, false}, {1, kBlank, false},          {2, "N/A", false},
                 {3, kBlank, false}, {4, "In Progress...", true}, {5, "FAILED", true},
                 {6, "PASS", true},  {7, kBlank, false},          {-1, kBlank, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The FTP and HTTP forms alike.
        for (bool http : {false, true}) {
            SCOPED_TRACE(http ? "http" : "ftp");
            char step[KESTA_CAPTION_SIZE] = "?", time[KESTA_CAPTION_SIZE] = "?";
            char net[KESTA_CAPTION_SIZE] = "?", tel[KESTA_CAPTION_SIZE] = "?";
            char speedNet[KESTA_CAPTION_SIZE] = "?", speedTel[KESTA_CAPTION_SIZE] = "?";
            EXPECT_EQ(0, (http ? _http_step_to_caption : _ftptest_step_to_caption)(c.step, step, kBlank));
            EXPECT_EQ(0, (http ? _http_time_to_caption : _ftptest_time_to_caption)(c.step, 1234, time, kBlank));
            // The two size functions are called by name instead of through one conditional, since
            // the HTTP one takes a signed 32-bit size. Called this way, they also use their
            // default blank.
            if (http)
                EXPECT_EQ(0, _http_size_to_caption(c.step, 1024, net, tel));
            else
                EXPECT_EQ(0, _ftptest_size_to_caption(c.step, 1024, net, tel));
            // 125 separates the two ladders: it stays in Bytes/s on one and reaches 1.000 kbit/s
            // on the other.
            EXPECT_EQ(0, (http ? _http_speed_to_caption : _ftptest_speed_to_caption)(c.step, 125, speedNet, speedTel,
                                                                                     kBlank));
            EXPECT_STREQ(c.word, step);
            EXPECT_STREQ(c.started ? "1234 ms" : kBlank, time);
            EXPECT_STREQ(c.started ? "1.000 kB" : kBlank, net);
            EXPECT_STREQ(c.started ? "8.192 kbit" : kBlank, tel);
            EXPECT_STREQ(c.started ? "125 Bytes/s" : kBlank, speedNet);
            EXPECT_STREQ(c.started ? "1.000 kbit/s" : kBlank, speedTel);
        }
    }
}

TEST(IpCaptions, NegativeValuesOfAStartedStep)
{
    char net[KESTA_CAPTION_SIZE], tel[KESTA_CAPTION_SIZE], time[KESTA_CAPTION_SIZE];
    // Step 6 has started, so a blank here can only come from the negative value.
    _ftptest_speed_to_caption(6, -1, net, tel);
    EXPECT_STREQ(kBlank, net);
    EXPECT_STREQ(kBlank, tel);
    // The HTTP size is signed 32-bit, sign-extended: -1 is not measured.
    _http_size_to_caption(6, -1, net, tel);
    EXPECT_STREQ(kBlank, net);
    EXPECT_STREQ(kBlank, tel);
    // The largest value the signed size can hold is still a size; blanks begin below zero.
    _http_size_to_caption(6, INT32_MAX, net, tel);
    EXPECT_STREQ("2.000 GB", net);
    EXPECT_STREQ("17.180 Gbit", tel);
    // A time is shown as the daemon gives it.
    _ftptest_time_to_caption(5, -1, time);
    EXPECT_STREQ("-1 ms", time);
}

TEST(IpCaptions, NullBuffersGetNothing)
{
    // A function with a single output reports a null buffer with -1. Those with two outputs treat
    // null as a text nobody wants and return 0, even when both are null.
    EXPECT_EQ(-1, _nettest_size_to_netcap(1, nullptr));
    EXPECT_EQ(-1, _nettest_size_to_telcap(1, nullptr));
    EXPECT_EQ(-1, _nettest_speed_to_netcap(1, nullptr));
    EXPECT_EQ(-1, _nettest_speed_to_telcap(1, nullptr));
    EXPECT_EQ(-1, _ftptest_step_to_caption(6, nullptr));
    EXPECT_EQ(-1, _ftptest_time_to_caption(6, 1, nullptr));
    // Either text alone is written.
    char net[KESTA_CAPTION_SIZE] = "?", tel[KESTA_CAPTION_SIZE] = "?";
    EXPECT_EQ(0, _ftptest_size_to_caption(6, 2048, net, nullptr));
    EXPECT_EQ(0, _ftptest_speed_to_caption(6, 2048, nullptr, tel));
    EXPECT_STREQ("2.000 kB", net);
    EXPECT_STREQ("16.384 kbit/s", tel);
    // The blank for a step that hasn't started also reaches the one buffer that was given.
    EXPECT_EQ(0, _ftptest_size_to_caption(3, 2048, nullptr, tel));
    EXPECT_STREQ(kBlank, tel);
    EXPECT_EQ(0, _http_speed_to_caption(3, 1, nullptr, nullptr));
}

TEST(IpStepWords, TheNetworkStatusAndTheTestResultsSpellThemApart)
{
    // The position in each list is the step's value. Words are compared letter by letter, so
    // changing a spelling in a table makes this test fail.
    const char* const status[] = {"unknown", "invalidparam", "notavailable", "init", "inprogress", "fail", "pass"};
    const char* const test[] = {"unknown", "invlild", "notavailble", "init", "in progress", "fail", "pass"};
    for (int v = 0; v < 7; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(v, kIpStatusStepWords[v].value);
        EXPECT_STREQ(status[v], kIpStatusStepWords[v].text);
        EXPECT_EQ(v, kIpTestStepWords[v].value);
        EXPECT_STREQ(test[v], kIpTestStepWords[v].text);
        // Each test word must load back to its own value, so no two entries may share a word. The
        // fallbacks -1 and "?" match no entry and can't pass for a hit.
        EXPECT_EQ(v, ip_word_load(kIpTestStepWords, test[v], -1, -1));
        EXPECT_STREQ(test[v], ip_word_save(kIpTestStepWords, v, "?"));
    }
    // The two fallbacks differ on purpose: getting -1 rather than -2 shows that a word not in the
    // table yields the last argument.
    EXPECT_EQ(-1, ip_word_load(kIpTestStepWords, "inprogress", -2, -1)) << "the status's word is no test word";
    EXPECT_EQ(-1, ip_word_load(kIpStatusStepWords, "in progress", -2, -1)) << "nor the other way round";
}

}  // namespace
