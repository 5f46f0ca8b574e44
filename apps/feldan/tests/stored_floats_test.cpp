// The float words a stored result file may hold, as a result load reads them
// back over the remote line: C's NAN and INF forms "NA", as a value that is
// no number reads everywhere; "Max" the largest float, a ratio in the pages'
// exponent form ("%.2E"); "NaN", the engine's own word for a value that is
// no number, leaves the loaded result without a value ("*").
#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cfloat>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::kOk;
using Replies = std::vector<std::string>;

std::string StoredText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with the value of the line "FloatResult KEY ..." replaced; empty
// when the text has no such line.
std::string WithFloat(const std::string& text, const std::string& key, const std::string& word)
{
    const std::string line = "FloatResult " + key + " ";
    const size_t at = text.find(line);
    if (at == std::string::npos)
        return "";
    const size_t end = text.find('\n', at);
    return text.substr(0, at + line.size()) + word + text.substr(end);
}

std::string ExponentForm(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2E", value);
    return text;
}

class FeldanStoredFloats : public feldantest::FeldanSession {};

TEST_F(FeldanStoredFloats, NanInfAndMaxLoadAndReadInTheirForms)
{
    Start();
    const std::string folder = temp.Path() + "/run1";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // A short G.826 test on a looped E1, so that its ratios and the line's
    // frequency extremes are saved with values.
    ASSERT_EQ(feldan->Control("loop on"), "ok on\n");
    ASSERT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"),
              kOk);
    ASSERT_EQ(feldan->Remote(":RX:PERF:TYPE G826;:RX:PERF:G826:TYPE OOS;:TRIG TIMED,2,SEC;:START;"), kOk);
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), kOk);

    const struct {
        const char* key;
        const char* word;
        std::string read;
    } cases[] = {
        {"G826:NR:ESR", "INF", "NA"},  {"G826:NR:SESR", "-inf", "NA"},
        {"G826:NR:BBER", "NAN", "NA"}, {"G821:ESR", "Max", ExponentForm(FLT_MAX)},
        {"G821:SESR", "NaN", "*"},     {"2M:FREQ:MAX", "Infinity", "NA"},
        {"2M:FREQ:MIN", "nan", "NA"},
    };
    std::string text = StoredText(folder + "/result");
    std::string add;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        text = WithFloat(text, c.key, c.word);
        ASSERT_FALSE(text.empty()) << "no saved " << c.key;
        add += ":RX:RESULT:ADD \"" + std::string(c.key) + "\";";
    }
    std::ofstream(folder + "/result", std::ios::trunc) << text;
    ASSERT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), kOk);
    ASSERT_EQ(feldan->Remote(add), kOk);

    std::string expected;
    for (const auto& c : cases)
        expected += std::string(expected.empty() ? "" : ",") + c.key + "," + c.read;
    EXPECT_EQ(feldan->Remote(":RX:RESULT?;"), (Replies{expected + ";", "OK"}));
}

}  // namespace
