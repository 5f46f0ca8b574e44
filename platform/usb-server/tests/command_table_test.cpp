// The table of control commands: the help answer and the dispatch follow
// its rows, read here from the same ControlCommands.def.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using usbsim::EControlHelp;
using usbsim::EControlWords;
using usbsim::test::CServerFixture;

struct CRow {
    std::string word;
    EControlWords words;
    EControlHelp help;
    std::string usage;
};

const std::vector<CRow> kRows = {
#define CONTROL_COMMAND(word, handler, words, help, usage) {word, EControlWords::words, EControlHelp::help, usage},
#include "platform/usb-server/ControlCommands.def"
#undef CONTROL_COMMAND
};

std::vector<std::string> lines(const std::string& answer)
{
    std::vector<std::string> out;
    std::istringstream in(answer);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

class UsbCommandTable : public ::testing::Test, public CServerFixture {};

// Each listed row's usage in row order: a line of its own, or after " | "
// on the line of the row before; nothing else.
TEST_F(UsbCommandTable, HelpListsEveryRowsUsage)
{
    std::vector<std::string> expected;
    for (const CRow& row : kRows) {
        if (row.help == EControlHelp::Line || (row.help == EControlHelp::Joined && expected.empty()))
            expected.push_back(row.usage);
        else if (row.help == EControlHelp::Joined)
            expected.back() += " | " + row.usage;
    }
    expected.push_back("ok");
    const std::vector<std::string> help = lines(server->Control("help"));
    EXPECT_EQ(help, expected);

    for (const CRow& row : kRows) {
        if (row.help == EControlHelp::Hidden)
            continue;
        bool listed = false;
        for (const std::string& line : help)
            listed = listed || line.find(row.usage) != std::string::npos;
        EXPECT_TRUE(listed) << row.usage;
    }
}

TEST_F(UsbCommandTable, UsagesStartWithTheirCommand)
{
    for (const CRow& row : kRows) {
        SCOPED_TRACE(row.word);
        EXPECT_TRUE(row.usage == row.word || row.usage.rfind(row.word + " ", 0) == 0) << row.usage;
        if (row.words == EControlWords::Bare) {
            EXPECT_EQ(row.usage, row.word);
        }
        if (row.words == EControlWords::Set) {
            EXPECT_EQ(row.usage.rfind(row.word + " SET", 0), 0u) << row.usage;
        }
    }
}

// Words the handlers take as no form of theirs, so nothing changes.
TEST_F(UsbCommandTable, EveryRowIsDispatchedByItsWord)
{
    for (const CRow& row : kRows) {
        SCOPED_TRACE(row.word);
        const std::string unknown = "fail unknown command: " + row.word + " ?\n";
        switch (row.words) {
        case EControlWords::Bare: EXPECT_EQ(server->Control(row.word + " ?"), unknown); break;
        case EControlWords::Any: EXPECT_NE(server->Control(row.word + " ?"), unknown); break;
        case EControlWords::Set: {
            const std::string noSet = "fail usage: " + row.word + " SET ..., SET 0 or 1\n";
            EXPECT_EQ(server->Control(row.word + " ?"), noSet);
            EXPECT_EQ(server->Control(row.word + " 2"), noSet);
            const std::string answer = server->Control(row.word + " 1 ?");
            EXPECT_NE(answer, noSet);
            EXPECT_EQ(answer.rfind("fail unknown command", 0), std::string::npos) << answer;
            break;
        }
        }
    }
    EXPECT_EQ(server->Control("nope ?"), "fail unknown command: nope ?\n");
}

}  // namespace
