// Tokens of the remote-control scanner, pulled the way the parser pulls them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/remote/RemoteGrammar.hh"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteScanner.h"
#include "engine/remote/RemoteWriter.h"
#include "engine/remote/tests/support/RcmdPrintable.h"

namespace {

using Parser = Engine::COrsaRemoteParser;
using Token = Parser::token;

// Writes the scanner's reports into the same event list as the tokens, so
// their order shows.
class CEventWriter : public CRemoteWriter {
public:
    explicit CEventWriter(std::vector<std::string>* events) : m_pEvents(events) {}
    void Write(const char* text) override { m_pEvents->emplace_back(text); }
    void Write(const std::string& text) override { m_pEvents->push_back(text); }

private:
    std::vector<std::string>* m_pEvents;
};

std::string Describe(int code, const CRemoteValue& value)
{
    switch (code) {
    case Token::NUMBER: return "number " + std::to_string(value.number);
    case Token::FLOAT: {
        char text[32];
        std::snprintf(text, sizeof text, "float %g", static_cast<double>(value.real));
        return text;
    }
    case Token::STRING: {
        std::string text = "string " + *value.text;
        delete value.text;
        return text;
    }
    default: break;
    }
    if (code < 256) {
        return std::string("'") + static_cast<char>(code) + "'";
    }
    // Declared tokens follow the three built-in symbols in the parser's numbering.
    return Parser::symbol_name(static_cast<Parser::symbol_kind_type>(code - 255));
}

// Every token of the text up to the end of the line, and the reports between
// them, joined by "|".
std::string Scan(const char* text)
{
    COrsaRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    std::vector<std::string> events;
    CEventWriter writer(&events);
    processor.scan_string(text);
    for (int i = 0; i < 200; ++i) {
        CRemoteValue value{};
        CRemoteLocation location;
        const int code = Enginelex(&value, &location, processor, &writer);
        if (code == Token::END) {
            break;
        }
        events.push_back(Describe(code, value));
    }
    processor.destroy();
    std::string joined;
    for (const std::string& e : events) {
        joined += (joined.empty() ? "" : "|") + e;
    }
    return joined;
}

struct SScanCase {
    const char* text;
    const char* tokens;
};

void PrintTo(const SScanCase& c, std::ostream* os)
{
    *os << RcmdPrintable(c.text);
}

class ScannerCases : public ::testing::TestWithParam<SScanCase> {};

TEST_P(ScannerCases, Tokens)
{
    const SScanCase& c = GetParam();
    EXPECT_EQ(Scan(c.text), c.tokens) << "text: " << c.text;
}

#define INV "invalid character"

const SScanCase kCases[] = {
    // Keywords in any letter case, whole words only.
    {":tx:sdh:rate stm16;", "':'|TX|':'|SDH|':'|RATE|STM16|';'"},
    {":TX:SDH:RATE STM16;", "':'|TX|':'|SDH|':'|RATE|STM16|';'"},
    {"sTaRt", "START"},
    {"XYZ", INV "|" INV "|" INV},
    {"STAR", INV "|" INV "|" INV "|" INV},
    {"STARTX", "START|" INV},
    {"TX2", "TX|number 2"},
    {"12ab", "number 12|AB"},
    {"2m5", "2M|number 5"},
    // A longer keyword beats a shorter one and a number.
    {"100MS", "100MS"},
    {"100", "number 100"},
    {"1E-3", "1E-3"},
    {"1E-30", "float 1e-30"},
    {"c-bit 87_3 tu11_vc11", "C-BIT|87_3|TU11_VC11"},
    {"htu-c Vt1.5 monitor sng", "HTU-C|VT1.5|MONITOR|SNG"},
    // Signs and exponents belong to floats only, as a float query writes
    // them: a signed whole number is a float, never the number without its sign.
    {"-1", "float -1"},
    {"+1", "float 1"},
    {"-1.5", "float -1.5"},
    {"+1.5", "float 1.5"},
    {"1e3", "float 1000"},
    {"2.5e-05", "float 2.5e-05"},
    {"-1E+06", "float -1e+06"},
    {"1e39", "float inf"},
    {"-1e39", "float -inf"},
    {"1e-50", "float 0"},
    {"1e", "number 1|" INV},
    {".5", INV "|number 5"},
    {"1.", "number 1|" INV},
    {"1.5.2", "float 1.5|" INV "|number 2"},
    // Hexadecimal and binary.
    {"0x", "number 0|" INV},
    {"0X1F", "number 31"},
    {"0xabCD", "number 43981"},
    {"0b102", "number 2|number 2"},
    {"0B1111", "number 15"},
    // Numbers that do not fit 32 bits.
    {"4294967295", "number 4294967295"},
    {"4294967296", "number 4294967295"},
    {"9999999999", "number 4294967295"},
    {"0x100000000", "number 4294967295"},
    {"0b111111111111111111111111111111111", "number 4294967295"},
    // Strings keep their quotes; ";", ":" and line breaks inside belong to them.
    {"\"a;b\"", "string \"a;b\""},
    {"\"a\nb:\"", "string \"a\nb:\""},
    {"\"\"", "string \"\""},
    {"\"abc", INV "|AB|" INV},
    // Punctuation, blanks and line ends.
    {";:?,/", "';'|':'|'?'|','|'/'"},
    {" \t:START\r\n", "':'|START"},
    {":VER?", "':'|VER|'?'"},
    {"", ""},
    {"\xC3\xA9", INV "|" INV},
};

#undef INV

INSTANTIATE_TEST_SUITE_P(Table, ScannerCases, ::testing::ValuesIn(kCases));

TEST(Scanner, KeepsItsOwnCopyOfTheLine)
{
    COrsaRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    std::vector<std::string> events;
    CEventWriter writer(&events);
    char line[] = ":START";
    processor.scan_string(line);
    std::memset(line, 'X', sizeof line - 1);
    CRemoteValue value{};
    CRemoteLocation location;
    EXPECT_EQ(Enginelex(&value, &location, processor, &writer), ':');
    EXPECT_EQ(Enginelex(&value, &location, processor, &writer), Token::K_START);
    EXPECT_EQ(Enginelex(&value, &location, processor, &writer), Token::END);
    processor.destroy();
    EXPECT_TRUE(events.empty());
}

TEST(Scanner, WithoutALineGivesTheEnd)
{
    COrsaRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    CRemoteValue value{};
    CRemoteLocation location;
    EXPECT_EQ(Enginelex(&value, &location, processor, nullptr), Token::END);
}

}  // namespace
