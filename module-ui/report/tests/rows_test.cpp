// The document frame and the row writers on engine objects of the test's
// own: every writer's row, invalid and disabled objects, the number formats,
// time slots and bit patterns, the head with the language, section anchors
// and headings, escaped texts and values outside a names table.
#include "client/KestaClient.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/report/CHtmlBase.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/report/tests/support/HtmlCheck.h"
#include "module-ui/results/events/tests/support/EventsTest.h"
#include "store/KestaStoreManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using reporttest::written;

// The form with a space between the two cells. The parameter writers and the integer, time and
// byte text results use it. Float, percentage, pass and enum results have no such space, so their
// tests spell the row out.
std::string row(const std::string& label, const std::string& value)
{
    return "\t<tr> <td>" + label + "</td> <td>" + value + "</td> </tr>\n";
}

class Rows : public ::testing::Test {
protected:
    // Works for any parameter type whose Write takes the value and a port. The new value counts
    // once the manager has voted and executed. A refused vote ends this function by ASSERT_TRUE
    // but not the test that called it.
    template <typename P, typename T>
    void set(P& param, T value)
    {
        m_manager.StartWrite(0);
        param.Write(value, 0);
        ASSERT_TRUE(m_manager.Vote(0));
        m_manager.Execute(0);
    }

    eventstest::CUtcZone m_zone;
    // The logger comes before the manager that points to it, and both come before the parameters.
    // Construction follows this order and destruction reverses it, so the parameters go first.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    // The two conditions reach a writer in different ways: m_valid is built into a parameter as
    // its validity, while m_enable is passed with each call that should depend on it.
    CBoolParameter m_valid{&m_manager, nullptr, nullptr, true};
    CBoolParameter m_enable{&m_manager, nullptr, nullptr, true};
};

TEST_F(Rows, ParameterRowsAreWrittenOnlyWhileValidAndEnabled)
{
    // The third argument ties the flag's validity to m_valid, so switching m_valid off makes this
    // parameter invalid without touching its value.
    CBoolParameter flag{&m_manager, nullptr, &m_valid, true};
    const std::string on = row("Invert", "ON");
    struct {
        bool valid, enable;
        bool giveEnable;
        std::string expected;
    } cases[] = {
        {true, true, false, on}, {true, true, true, on},   {false, true, false, ""},
        {true, false, true, ""}, {true, false, false, on},
    };
    // The last case shows that an enable which is off has no effect unless it is given to the
    // writer.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.valid) + std::to_string(c.enable) + std::to_string(c.giveEnable));
        set(m_valid, c.valid);
        set(m_enable, c.enable);
        EXPECT_EQ(c.expected, written([&](FILE* s) {
                      html_dump_bool(s, "x", 0, &flag, "Invert", c.giveEnable ? &m_enable : nullptr);
                  }));
    }
    set(flag, false);
    set(m_valid, true);
    // m_enable is still off from the last case, but it is not passed, so the row appears. The null
    // anchor is accepted as well.
    EXPECT_EQ(row("Invert", "OFF"), written([&](FILE* s) { html_dump_bool(s, nullptr, 0, &flag, "Invert", nullptr); }));
}

TEST_F(Rows, EachParameterKindWritesItsValue)
{
    // The enumeration has 4 values and starts at 1, which selects the second name, "622M".
    CEnumParameter rate{&m_manager, 4, nullptr, nullptr, nullptr, 1};
    // The numbers are the initial value, the maximum and the minimum, and the integer parameters
    // below take them in the same order.
    CFloatParameter offset{&m_manager, nullptr, nullptr, 1.5f, 100.0f, -100.0f};
    CUint8Parameter channel{&m_manager, nullptr, nullptr, 7, 255, 0};
    // The largest 32-bit value, which would come out as -1 if it were formatted as signed.
    CUint32Parameter duration{&m_manager, nullptr, nullptr, 4294967295u, 4294967295u, 0};
    CUint32Parameter start{&m_manager, nullptr, nullptr, 0, 4294967295u, 0};
    static const char* const names[] = {"155M", "622M", "2.5G", "51M"};
    // The count travels with the names, so a writer can tell that a value lies outside them.
    const SHtmlNames table{names, 4};

    EXPECT_EQ(row("Test Rate", "622M"),
              written([&](FILE* s) { html_dump_enum(s, "a", 1, &rate, "Test Rate", table, nullptr); }));
    set(rate, 3);
    EXPECT_EQ(row("Test Rate", "51M"),
              written([&](FILE* s) { html_dump_enum(s, "a", 1, &rate, "Test Rate", table, nullptr); }));
    // A table shorter than the enumeration: the value's number.
    const SHtmlNames shorter{names, 2};
    // The array does hold a fourth name, but the count of 2 is what sets the limit, so 3 is
    // written as a number.
    EXPECT_EQ(row("Test Rate", "3"),
              written([&](FILE* s) { html_dump_enum(s, "a", 1, &rate, "Test Rate", shorter, nullptr); }));
    EXPECT_EQ(row("Clock Offset", "1.50"),
              written([&](FILE* s) { html_dump_float(s, "a", 1, &offset, "Clock Offset", nullptr); }));
    set(offset, 0.004f);
    // Two decimals are kept, so a small offset that is not zero still reads 0.00.
    EXPECT_EQ(row("Clock Offset", "0.00"),
              written([&](FILE* s) { html_dump_float(s, "a", 1, &offset, "Clock Offset", nullptr); }));
    EXPECT_EQ(row("E1 Channel", "7"),
              written([&](FILE* s) { html_dump_uint8(s, "a", 1, &channel, "E1 Channel", nullptr); }));
    EXPECT_EQ(row("Duration", "4294967295"),
              written([&](FILE* s) { html_dump_uint32(s, "a", 1, &duration, "Duration", nullptr); }));
    // asctime's form, its line feed inside the cell.
    EXPECT_EQ(row("Start Time", "Thu Jan  1 00:00:00 1970\n"),
              written([&](FILE* s) { html_dump_datetime(s, "a", 1, &start, "Start Time", nullptr); }));
    set(start, 1798113600u);  // 2026-12-24 12:00:00 UTC
    EXPECT_EQ(row("Start Time", "Thu Dec 24 12:00:00 2026\n"),
              written([&](FILE* s) { html_dump_datetime(s, "a", 1, &start, "Start Time", nullptr); }));
}

// Bit n stands for time slot n, bit 0 included, and the slots are listed upwards with commas
// between them. With no bit set the row is still written, with an empty cell.
TEST_F(Rows, TimeSlotsAndBitPatterns)
{
    CUint32Parameter slots{&m_manager, nullptr, nullptr, 0, 4294967295u, 0};
    CUint32Parameter bits{&m_manager, nullptr, nullptr, 5, 4294967295u, 0};
    CUint8Parameter length{&m_manager, nullptr, nullptr, 0, 32, 0};
    struct {
        uint32_t set;
        const char* text;
    } slotCases[] = {{0, ""}, {1u << 1, "1"}, {(1u << 1) | (1u << 2) | (1u << 31), "1,2,31"}, {1, "0"}};
    for (const auto& c : slotCases) {
        SCOPED_TRACE(c.text);
        set(slots, c.set);
        EXPECT_EQ(row("Timeslot", c.text),
                  written([&](FILE* s) { html_dump_timeslot(s, "a", 1, &slots, "Timeslot", nullptr); }));
    }
    // The length says how many low bits to write, highest first and with leading zeros: 5 in 4
    // bits is 0101, and in 1 bit just 1. Length 0 leaves the cell empty. The 32-bit value has its
    // first and last bits set, so losing either end would show.
    struct {
        uint8_t n;
        uint32_t value;
        const char* text;
    } dwordCases[] = {{0, 5, ""}, {4, 5, "0101"}, {1, 5, "1"}, {32, 0x80000001u, "10000000000000000000000000000001"}};
    for (const auto& c : dwordCases) {
        SCOPED_TRACE(c.text);
        set(length, c.n);
        set(bits, c.value);
        EXPECT_EQ(row("User", c.text),
                  written([&](FILE* s) { html_dump_dword(s, "a", 1, &bits, &length, "User", nullptr); }));
    }
}

// The literal rows show two endings: a star or NA from the float, percentage, pass and enum
// writers closes without a space before the end of the row, and a real value closes with one.
TEST_F(Rows, ResultRowsWithStarsForInvalidAndNaForNotANumber)
{
    CUint16Result u16{nullptr, "U16", false};
    CUint32Result u32{nullptr, "U32", false};
    CUint64Result u64{nullptr, "U64", false};
    CFloatResult f{nullptr, "F", false};
    CBoolResult pass{nullptr, "P", false};
    CEnumResult verdict{nullptr, "V", nullptr, false};
    static const char* const names[] = {"Pass", "Uncertain", "Fail"};
    const SHtmlNames table{names, 3};

    // Not valid yet: one star each.
    EXPECT_EQ(row("LSS", "*"), written([&](FILE* s) { html_dump_uint32_res(s, "a", 1, nullptr, "LSS", &u32); }));
    EXPECT_EQ(row("C", "*"), written([&](FILE* s) { html_dump_uint16_res(s, "a", 1, nullptr, "C", &u16); }));
    EXPECT_EQ("\t<tr> <td>Rate</td><td>*</td></tr>\n",
              written([&](FILE* s) { html_dump_float_res(s, "a", 1, nullptr, "Rate", &f); }));
    // A row with two results has a star for each of them, so the number of cells stays the same.
    EXPECT_EQ("\t<tr> <td>BIT</td><td>*</td><td>*</td></tr>\n",
              written([&](FILE* s) { html_dump_uint64_float_res(s, "a", 1, nullptr, "BIT", &u64, &f); }));
    EXPECT_EQ("\t<tr> <td>Result</td><td>*</td></tr>\n",
              written([&](FILE* s) { html_dump_pass_res(s, "a", 1, nullptr, "Result", &pass); }));

    u16.Write(65535, 0);
    u32.Write(4294967295u, 0);
    // Larger than 32 bits can hold, to show that the count is not cut.
    u64.Write(5000000000ull, 0);
    f.Write(1.5f, 0);
    pass.Write(true, 0);
    verdict.Write(1, 0);
    EXPECT_EQ(row("C", "65535"), written([&](FILE* s) { html_dump_uint16_res(s, "a", 1, nullptr, "C", &u16); }));
    EXPECT_EQ(row("LSS", "4294967295"),
              written([&](FILE* s) { html_dump_uint32_res(s, "a", 1, nullptr, "LSS", &u32); }));
    EXPECT_EQ("\t<tr> <td>Rate</td><td>1.50</td> </tr>\n",
              written([&](FILE* s) { html_dump_float_res(s, "a", 1, nullptr, "Rate", &f); }));
    // The same 1.5 is written with an exponent beside a count, but as 1.50 in a row of its own.
    EXPECT_EQ("\t<tr> <td>BIT</td><td>5000000000</td> <td>1.5E+00</td> </tr>\n",
              written([&](FILE* s) { html_dump_uint64_float_res(s, "a", 1, nullptr, "BIT", &u64, &f); }));
    EXPECT_EQ("\t<tr> <td>Result</td><td>Pass</td> </tr>\n",
              written([&](FILE* s) { html_dump_pass_res(s, "a", 1, nullptr, "Result", &pass); }));
    pass.Write(false, 0);
    EXPECT_EQ("\t<tr> <td>Result</td><td>Fail</td> </tr>\n",
              written([&](FILE* s) { html_dump_pass_res(s, "a", 1, nullptr, "Result", &pass); }));
    EXPECT_EQ("\t<tr> <td>Result</td><td>Uncertain</td> </tr>\n",
              written([&](FILE* s) { html_dump_enum_res(s, "a", 1, nullptr, "Result", &verdict, table); }));
    // Outside the three names, so the number itself is written and the table is not read past its
    // end.
    verdict.Write(7, 0);
    EXPECT_EQ("\t<tr> <td>Result</td><td>7</td> </tr>\n",
              written([&](FILE* s) { html_dump_enum_res(s, "a", 1, nullptr, "Result", &verdict, table); }));
    // The format belongs to the caller and has to suit exactly one floating point value, here with
    // its unit: 1.5 becomes "1.500 UI".
    EXPECT_EQ("\t<tr> <td>Jitter</td><td>1.500 UI</td> </tr>\n",
              written([&](FILE* s) { html_dump_float_res_formatted(s, "a", 1, nullptr, "Jitter", &f, "%.3f UI"); }));
    f.Write(0.004f, 0);
    EXPECT_EQ("\t<tr> <td>Rate</td><td>0.00</td> </tr>\n",
              written([&](FILE* s) { html_dump_float_res(s, "a", 1, nullptr, "Rate", &f); }));
    // The result is a fraction, and the writer multiplies it by 100: 0.5 gives 50.00 %.
    f.Write(0.5f, 0);
    EXPECT_EQ("\t<tr> <td>%</td><td>50.00 %</td> </tr>\n",
              written([&](FILE* s) { html_dump_percent_res(s, "a", 1, nullptr, "%", &f); }));
    // A result that is not a number has been written, so it reads NA and can be told apart from
    // one that is still invalid, which has a star.
    f.WriteNaN(0);
    EXPECT_EQ("\t<tr> <td>%</td><td>NA</td></tr>\n",
              written([&](FILE* s) { html_dump_percent_res(s, "a", 1, nullptr, "%", &f); }));
    EXPECT_EQ("\t<tr> <td>Rate</td><td>NA</td></tr>\n",
              written([&](FILE* s) { html_dump_float_res(s, "a", 1, nullptr, "Rate", &f); }));

    // An enable that reads off: no row, whatever the result.
    set(m_enable, false);
    EXPECT_EQ("", written([&](FILE* s) { html_dump_uint32_res(s, "a", 1, &m_enable, "LSS", &u32); }));
    EXPECT_EQ("", written([&](FILE* s) { html_dump_uint64_float_res(s, "a", 1, &m_enable, "BIT", &u64, &f); }));
    EXPECT_EQ("", written([&](FILE* s) { html_dump_percent_res(s, "a", 1, &m_enable, "%", &f); }));
}

// 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, and the unit words stay plural. The
// largest value splits into 49710 days, which leaves 23295 seconds: 6 hours, 28 minutes and 15
// seconds.
TEST_F(Rows, TimeResultsInDaysHoursMinutesAndSeconds)
{
    CUint32Result t{nullptr, "T", false};
    EXPECT_EQ(row("Elapsed", "*"), written([&](FILE* s) { html_dump_time_res(s, "a", 1, nullptr, "Elapsed", &t); }));
    struct {
        uint32_t seconds;
        const char* text;
    } cases[] = {{0, "0 days 0 hours 0 mins 0 secs"},
                 {90061, "1 days 1 hours 1 mins 1 secs"},
                 {4294967295u, "49710 days 6 hours 28 mins 15 secs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        t.Write(c.seconds, 0);
        EXPECT_EQ(row("Elapsed", c.text),
                  written([&](FILE* s) { html_dump_time_res(s, "a", 1, nullptr, "Elapsed", &t); }));
    }
}

TEST_F(Rows, ByteTextsEndAtTheirSizeOrZeroAndAreEscaped)
{
    CUint8ArrayResult vendor{nullptr, "VENDOR", 10, false};
    // Covers the characters that need escaping, a control character that becomes a question mark,
    // and a zero that ends the text, so the z behind it must not appear. The array has as many
    // bytes as the result declares, 10, and the two have to stay equal.
    const char bytes[] = {'A', '<', 'b', '>', '&', '"', 'c', 0x07, 0, 'z'};
    for (uint32_t i = 0; i < sizeof bytes; ++i)
        vendor.Write(i, static_cast<uint8_t>(bytes[i]), 0);
    // The bytes are written one by one and the result is validated once at the end, when the text
    // is complete.
    vendor.Validate(0);
    EXPECT_EQ(row("Vendor", "A&lt;b&gt;&amp;&quot;c?"),
              written([&](FILE* s) { html_dump_uint8array_str_res(s, "a", 1, nullptr, "Vendor", &vendor); }));
    // Full to its size without a zero.
    CUint8ArrayResult part{nullptr, "PART", 3, false};
    // Writes X, Y and Z. The declared size is the only thing that ends this text.
    for (uint32_t i = 0; i < 3; ++i)
        part.Write(i, static_cast<uint8_t>('X' + i), 0);
    part.Validate(0);
    EXPECT_EQ(row("Part Number", "XYZ"),
              written([&](FILE* s) { html_dump_uint8array_str_res(s, "a", 1, nullptr, "Part Number", &part); }));
    // The bytes were shown a moment ago, but once the result is invalid the row goes back to a
    // star.
    part.Invalidate(0);
    EXPECT_EQ(row("Part Number", "*"),
              written([&](FILE* s) { html_dump_uint8array_str_res(s, "a", 1, nullptr, "Part Number", &part); }));
    // Labels are escaped as well.
    CUint32Result n{nullptr, "N", false};
    n.Write(1, 0);
    EXPECT_EQ(row("a&lt;b", "1"), written([&](FILE* s) { html_dump_uint32_res(s, "a", 1, nullptr, "a<b", &n); }));
}

TEST(Sections, HeadingsOneLevelDownWithTheirAnchors)
{
    // Level 0 gives h1, so the heading is one more than the level. Parent and part are joined with
    // a hyphen, and a null or empty parent leaves the part alone, without a leading hyphen. The
    // blank flag decides whether a space precedes the heading's closing tag. The second case uses
    // the first one's anchor as its parent, as nested sections do.
    struct {
        const char* parent;
        const char* part;
        unsigned level;
        bool blank;
        const char* expected;
    } cases[] = {
        {"2g5Sdh", "setup", 0, true, "<h1> <a id=\"2g5Sdh-setup\">Setup</a> </h1>\n<table border=\"1\">\n</table>"},
        {"2g5Sdh-setup", "RX", 1, true,
         "<h2> <a id=\"2g5Sdh-setup-RX\">Setup</a> </h2>\n<table border=\"1\">\n</table>"},
        {nullptr, "setup", 2, true, "<h3> <a id=\"setup\">Setup</a> </h3>\n<table border=\"1\">\n</table>"},
        {"", "setup", 0, false, "<h1> <a id=\"setup\">Setup</a></h1>\n<table border=\"1\">\n</table>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, written([&](FILE* s) {
                      char id[64];
                      html_open_section(s, id, c.parent, c.part, "Setup", c.level, c.blank);
                      html_close_section(s);
                  }));
    }
}

// The title contains angle brackets to show that the head escapes it. The body prints the port and
// the anchor, which proves that dumpToHTML hands both on unchanged.
class CTestReport : public CHtmlBase {
public:
    CTestReport() : CHtmlBase("Result <1>") {}
    int dumpHtmlBody(int port, FILE* stream, const char* anchor) override
    {
        std::fprintf(stream, "body %d %s\n", port, anchor);
        return 0;
    }
};

TEST(Document, HeadBodyAndTailWithTheLanguageCode)
{
    // The document is written with a fresh store manager in the global pointer, and the head then
    // carries the language code en. The old pointer is kept so that later tests find it again.
    CKestaStoreManager* before = g_pKestaStoreManager;
    CKestaStoreManager manager;
    g_pKestaStoreManager = &manager;
    CTestReport report;
    // Starts at a value the report does not return, so the 0 checked below must come from
    // dumpToHTML.
    int result = -1;
    const std::string text = written([&](FILE* s) { result = report.dumpToHTML(1, s, "2g5Sdh"); });
    // Put back before the expectations and before the local manager is destroyed, as the global
    // pointer would otherwise outlive its object.
    g_pKestaStoreManager = before;
    EXPECT_EQ(0, result);
    EXPECT_EQ("<html lang='en'>\n"
              "\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
              "<head><title>Result &lt;1&gt;</title></head>\n"
              "<body>\n"
              "body 1 2g5Sdh\n"
              "</body>\n"
              "</html>\n",
              text);
}

}  // namespace
