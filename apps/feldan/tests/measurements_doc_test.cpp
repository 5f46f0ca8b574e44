// The sessions of docs/measurements.md, run as the page shows them against a
// started feldan with the loop cable plugged, one feldan per section: each
// line that begins with ':' goes to the remote port, each "$ printf '...' |
// nc -q1 127.0.0.1 10040" to the stand-in's control port, and the lines
// after it are its replies. A reply is matched word for word and number for
// number, but for the counts and ratios of a result line (KEY:CNT, KEY:RATE,
// the performance counts and ratios), which move with the moment they are
// read: one shown as 0 must read 0, one shown as another number any number
// but 0 (support/DocSessions.h), but for a ratio the page shows at the value
// a rule gives (kFigures below), which must read within 1 % of that value; a
// word "..." stands for the rest. A line that
// only asks (every command a query, none taking an event) and a stand-in
// command that only reads are asked again until the reply is the one shown,
// as a user asks again after a measured second; any other line is sent once.

#include "apps/feldan/tests/support/DocSessions.h"
#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::CTempDir;
using feldantest::Lines;
using feldantest::MatchesShown;
using feldantest::ReadFile;

const std::string kPage = std::string(OSTRUM_SOURCE_DIR) + "/docs/measurements.md";

// "$ printf 'COMMANDS' | nc -q1 127.0.0.1 10040", with a remark after it.
const std::regex kControlLine(R"(^\$ printf '(.*)' \| nc -q1 127\.0\.0\.1 10040(\s+\(.*\))?$)");

// The indented blocks of each "## " section that hold a session: their first
// line is a remote line or a stand-in command.
std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>
Sessions(const std::vector<std::string>& page)
{
    std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> sections;
    std::vector<std::string> block;
    auto close = [&] {
        if (!sections.empty() && !block.empty() &&
            (block[0].rfind(":", 0) == 0 || std::regex_match(block[0], kControlLine)))
            sections.back().second.push_back(block);
        block.clear();
    };
    for (const std::string& l : page) {
        if (l.rfind("    ", 0) == 0) {
            block.push_back(l.substr(4));
            continue;
        }
        close();
        if (l.rfind("## ", 0) == 0)
            sections.push_back({l.substr(3), {}});
    }
    close();
    return sections;
}

bool IsCommand(const std::string& line)
{
    return line.rfind(":", 0) == 0 || std::regex_match(line, kControlLine);
}

// Every command of the line a query that takes nothing away.
bool OnlyAsks(const std::string& line)
{
    if (line.find("EVENT?") != std::string::npos)
        return false;
    std::istringstream in(line);
    bool any = false;
    for (std::string command; std::getline(in, command, ';');) {
        if (command.empty())
            continue;
        if (command.back() != '?')
            return false;
        any = true;
    }
    return any;
}

// The stand-in's commands of a control line ("\n" between them).
std::vector<std::string> ControlCommands(const std::string& line)
{
    std::smatch m;
    std::regex_match(line, m, kControlLine);
    std::vector<std::string> commands;
    std::string text = m[1].str();
    for (size_t at = text.find("\\n"); !text.empty(); at = text.find("\\n")) {
        if (at != 0)
            commands.push_back(text.substr(0, at));
        text = at == std::string::npos ? "" : text.substr(at + 2);
    }
    return commands;
}

// The stand-in's control commands that only read, asked again until they
// answer as shown: the module's writes come over another connection than
// the control port, so one may show a moment after its line's OK ("errgen
// SET N" shows a generator; its busy and hold forms are not used here).
const std::set<std::string> kControlReads = {"peek", "written", "cells", "feac", "seq", "errgen"};

// The last words of the result keys whose values move with the moment.
const std::set<std::string> kMoving = {"CNT", "RATE", "ES",   "SES",  "UAS", "AS",   "EFS", "BE",
                                       "BBE", "ESR",  "SESR", "BBER", "SEP", "SEPI", "SEPR"};

// The ratios the page states from a rule, each computed here: wherever the
// section shows the key at this value (in the exponent form), the engine's
// reading must be within 1 % of it.
struct SFigure {
    const char* section;
    const char* key;
    double value;
};

const SFigure kFigures[] = {
    // Errors injected at 1E-4 are spaced evenly, each in a block of 1000
    // pattern bits of its own: one block in ten.
    {"Pattern test", "BIT:BLK:RATE", 1e-4 * 1000},
    // CRC-4 and CRC-6 errors per bit of the E1 and the DS1, the injected rate.
    {"E-carrier: 140, 34, 8 and 2 Mbit/s", "2M:CRC:RATE", 1e-4},
    {"T-carrier: DS3, DS2 and DS1", "1M5:CRC:RATE", 1e-4},
    // One errored second in a test of 25 available seconds: the E1's ESR
    // objective of 4 %, which passes.
    {"Performance evaluations", "G826:NR:ESR", 1.0 / 25},
};

std::string ShownForm(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2E", ratio);
    return text;
}

// The figure a section states for a key at a shown value, or null.
const SFigure* FigureAt(const std::string& section, const std::string& key, const std::string& shown)
{
    std::string value = shown;
    if (!value.empty() && value.back() == ';')
        value.pop_back();
    for (const SFigure& f : kFigures)
        if (section == f.section && key == f.key && value == ShownForm(f.value))
            return &f;
    return nullptr;
}

bool IsKey(const std::string& word)
{
    return word.find(':') != std::string::npos &&
           std::any_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

// Whether a reply is the one shown: a result line ("KEY,value...,KEY,...;")
// value by value, the moving ones as the shown pattern takes numbers, the
// others as they stand, a figure of the section's within 1 %; any other
// reply as it stands. A word "..." stands for the rest of the reply.
bool Matches(const std::string& got, const std::string& shown, const std::string& section)
{
    std::vector<std::string> shownWords, gotWords;
    for (auto [text, words] : {std::pair<std::string, std::vector<std::string>*>{shown, &shownWords},
                               std::pair<std::string, std::vector<std::string>*>{got, &gotWords}}) {
        std::istringstream in(text);
        for (std::string w; std::getline(in, w, ',');)
            words->push_back(w);
    }
    std::string key;
    for (size_t k = 0; k < shownWords.size(); ++k) {
        if (shownWords[k] == "..." || shownWords[k] == "...;")
            return true;
        if (k >= gotWords.size())
            return false;
        if (IsKey(shownWords[k]))
            key = shownWords[k];
        const std::string last = key.substr(key.rfind(':') + 1);
        const bool moving = !IsKey(shownWords[k]) && kMoving.count(last) != 0;
        if (const SFigure* figure = moving ? FigureAt(section, key, shownWords[k]) : nullptr) {
            char* end = nullptr;
            const double read = std::strtod(gotWords[k].c_str(), &end);
            if (end == gotWords[k].c_str() || std::abs(read - figure->value) > 0.01 * figure->value)
                return false;
            continue;
        }
        if (moving ? !MatchesShown(gotWords[k], shownWords[k]) : gotWords[k] != shownWords[k])
            return false;
    }
    return gotWords.size() == shownWords.size();
}

struct SSection {
    const char* name;
    const char* title;
    std::vector<std::string> options;
};

void PrintTo(const SSection& section, std::ostream* out)
{
    *out << section.title;
}

class MeasurementsPage : public ::testing::TestWithParam<SSection> {
protected:
    void TearDown() override
    {
        if (feldan.Pid() == -1)
            return;
        feldan.Signal(SIGTERM);
        feldan.WaitExit();
    }

    // The replies to one command line of a session.
    std::vector<std::string> Send(const std::string& line)
    {
        if (line.rfind(":", 0) == 0)
            return feldan.Remote(line);
        std::vector<std::string> replies;
        for (const std::string& command : ControlCommands(line))
            for (const std::string& reply : Lines(feldan.Control(command)))
                replies.push_back(reply);
        return replies;
    }

    bool Asks(const std::string& line)
    {
        if (line.rfind(":", 0) == 0)
            return OnlyAsks(line);
        const std::vector<std::string> commands = ControlCommands(line);
        return commands.size() == 1 && kControlReads.count(commands[0].substr(0, commands[0].find(' '))) != 0;
    }

    bool Match(const std::vector<std::string>& got, const std::vector<std::string>& shown) const
    {
        if (got.size() != shown.size())
            return false;
        for (size_t k = 0; k < got.size(); ++k)
            if (!Matches(got[k], shown[k], GetParam().title))
                return false;
        return true;
    }

    // Runs one session; false at the first reply that is not the one shown.
    bool Run(const std::vector<std::string>& block)
    {
        for (size_t i = 0; i < block.size();) {
            const std::string line = block[i++];
            std::vector<std::string> shown;
            while (i < block.size() && !IsCommand(block[i]))
                shown.push_back(block[i++]);
            std::vector<std::string> got = Send(line);
            // A measured second, a test's tenth severe second or ten good ones:
            // a generous bound, as the machine may be loaded.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!Match(got, shown) && Asks(line) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                got = Send(line);
            }
            if (Match(got, shown))
                continue;
            std::string text;
            for (const std::string& g : got)
                text += "\n  got:   " + g;
            for (const std::string& s : shown)
                text += "\n  shown: " + s;
            ADD_FAILURE() << line << text;
            return false;
        }
        return true;
    }

    CTempDir module;
    CFeldan feldan{module.Path()};
};

TEST_P(MeasurementsPage, SessionsAnswerAsShown)
{
    const SSection& section = GetParam();
    std::vector<std::vector<std::string>> blocks;
    for (const auto& s : Sessions(Lines(ReadFile(kPage))))
        if (s.first == section.title)
            blocks = s.second;
    ASSERT_FALSE(blocks.empty()) << "no session under \"## " << section.title << "\" in " << kPage;
    feldan.SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    ASSERT_TRUE(feldan.Start(section.options));
    ASSERT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output() << feldan.Error();
    ASSERT_TRUE(feldan.ConnectRemote());
    for (const std::vector<std::string>& block : blocks)
        ASSERT_TRUE(Run(block)) << "in \"## " << section.title << "\"";
}

const SSection kSections[] = {
    {"Generic", "Generic receiver and transmitter", {"--testmode", "jitter-2g5"}},
    {"Otn", "OTN receiver and transmitter", {}},
    {"SdhSection", "SDH section", {}},
    {"SdhPaths", "SDH high-order and low-order paths", {}},
    {"ECarrier", "E-carrier: 140, 34, 8 and 2 Mbit/s", {}},
    {"TCarrier", "T-carrier: DS3, DS2 and DS1", {}},
    {"Pattern", "Pattern test", {}},
    {"Performance", "Performance evaluations", {}},
    {"Aps", "APS switch time", {}},
    {"Tandem", "Tandem connections", {}},
    {"Injection", "Error and alarm injection", {}},
    {"RoundTrip", "Round-trip delay", {}},
    {"Sequences", "Sequences: jitter scans, loop codes, multi-pattern test", {}},
    {"Copy", "Copy between the directions", {}},
};

INSTANTIATE_TEST_SUITE_P(Sections, MeasurementsPage, ::testing::ValuesIn(kSections),
                         [](const ::testing::TestParamInfo<SSection>& i) { return std::string(i.param.name); });

// A section with a session that the table above leaves out would never run.
TEST(MeasurementsPageSections, EverySectionWithASessionIsRun)
{
    std::set<std::string> run;
    for (const SSection& s : kSections)
        run.insert(s.title);
    const auto sections = Sessions(Lines(ReadFile(kPage)));
    ASSERT_FALSE(sections.empty()) << kPage;
    for (const auto& s : sections) {
        if (!s.second.empty()) {
            EXPECT_EQ(run.count(s.first), 1u) << "\"## " << s.first << "\" has sessions that no test runs";
        }
    }
}

// A figure that its section no longer shows would check nothing.
TEST(MeasurementsPageSections, EveryFigureIsShownInItsSection)
{
    const auto sections = Sessions(Lines(ReadFile(kPage)));
    for (const SFigure& f : kFigures) {
        SCOPED_TRACE(std::string(f.section) + " " + f.key);
        bool shown = false;
        for (const auto& s : sections)
            for (const auto& block : s.second)
                for (const std::string& line : block)
                    shown = shown || (s.first == f.section &&
                                      line.find(std::string(f.key) + "," + ShownForm(f.value)) != std::string::npos);
        EXPECT_TRUE(shown) << "the page shows no " << f.key << "," << ShownForm(f.value) << " under \"## " << f.section
                           << "\"";
    }
}

}  // namespace
