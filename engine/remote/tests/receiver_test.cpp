// The receiver branch over the engine's own grammar. Every row of the table,
// its command text with a sample in each value form, calls the object under
// the row's number on the instance the port prefix selects, with the row's
// overload and the values in text order; without an object the line fails
// with no reply; unknown keywords and wrong values give the parser's texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/tests/support/RcmdBranchFixture.h"
#include "engine/remote/tests/support/RcmdBranchRows.h"

namespace {

// The rows of the receiver's command table.
constexpr size_t kReceiverTableRows = 384;

}  // namespace

class ReceiverBranch : public CRcmdBranchFixture {
protected:
    ReceiverBranch() : CRcmdBranchFixture(true) {}
};

class ReceiverBranchWithoutObjects : public CRcmdBranchFixture {
protected:
    ReceiverBranchWithoutObjects() : CRcmdBranchFixture(false) {}
};

TEST_F(ReceiverBranch, EveryRowCallsItsObjectOnTheSelectedInstance)
{
    EXPECT_EQ(RcmdReceiverRows().size(), kReceiverTableRows);
    ExpectEveryRowCallsItsObject(RcmdReceiverRows());
}

TEST(ReceiverNumbers, OneNamePerNumberAndOneNumberPerName)
{
    std::map<std::pair<bool, int>, std::string> names;
    std::map<std::string, int> numbers;
    for (const SRcmdRow& row : RcmdReceiverRows()) {
        SCOPED_TRACE(row.text);
        const bool query = row.kind == ERcmdRowKind::QUERY;
        const std::string name = row.name;
        EXPECT_EQ(name.rfind(query ? "kRemoteQ" : "kRemoteC", 0), 0u) << name;
        EXPECT_EQ(names.emplace(std::make_pair(query, row.number), name).first->second, name);
        EXPECT_EQ(numbers.emplace(name, row.number).first->second, row.number);
    }
}

TEST_F(ReceiverBranch, PortPrefixHoldsForTheFollowingCommandsAndLines)
{
    EXPECT_TRUE(Line("::2:RX:SDH:RATE STM16;:RX:SONET:RATE?;"));
    EXPECT_EQ(m_log, (Lines{C(kRemoteCSensSdhRate, 1, "2u"), Q(kRemoteQSensSonetRate, 1)}));
    EXPECT_TRUE(Line(":RX:SDH:RATE?;::1:RX:SDH:RATE?;"));
    EXPECT_EQ(m_log, (Lines{Q(kRemoteQSensSdhRate, 1), Q(kRemoteQSensSdhRate, 0)}));
    EXPECT_FALSE(Line("::3:RX:SDH:RATE?;"));
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(m_writer.lines.empty());
}

TEST_F(ReceiverBranch, OnlyTheResultAddFailsTheLineWhenItsObjectRefuses)
{
    CRecordingCommand refusingAdd(&m_processor, 0, kRemoteCResultCollectorAdd, &m_log, false);
    CRecordingCommand refusingRemove(&m_processor, 0, kRemoteCResultCollectorRemove, &m_log, false);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(Line(":RX:RESULT:ADD \"2M:NOTHING\";:RX:RESULT:LIST?;"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error\n");
    EXPECT_EQ(m_log, (Lines{C(kRemoteCResultCollectorAdd, 0, "\"2M:NOTHING\"")}));
    EXPECT_TRUE(m_writer.lines.empty());

    EXPECT_TRUE(Line(":RX:RESULT:REMOVE \"2M:NOTHING\";:RX:RESULT:LIST?;"));
    EXPECT_EQ(m_log, (Lines{C(kRemoteCResultCollectorRemove, 0, "\"2M:NOTHING\""), Q(kRemoteQResultCollectorList, 0)}));
}

TEST_F(ReceiverBranch, UnknownKeywordsAndWrongValuesGiveTheParsersTexts)
{
    struct SCase {
        const char* line;
        Lines replies;
        Lines calls;
    };
    const std::string invalid = "invalid character";
    const SCase cases[] = {
        {":RX:TX;", {"syntax error, unexpected TX"}, {}},
        // No value: the state accepts "?" and the four rates.
        {":RX:SDH:RATE;", {"syntax error, unexpected ';'"}, {}},
        {":RX:SDH:RATE STS3;", {"syntax error, unexpected STS3"}, {}},
        {":RX:PORT:TYPE SDH;", {"syntax error, unexpected SDH, expecting EL or OPT or '?'"}, {}},
        {":RX:PDH:2M:64K:TS;", {"syntax error, unexpected ';', expecting number or '?'"}, {}},
        {":RX:RESULT:ADD 5;", {"syntax error, unexpected number, expecting string"}, {}},
        // STM8 is no keyword: three invalid letters, then the number 8.
        {":RX:SDH:STM8:CHAN 1;", {invalid, invalid, invalid, "syntax error, unexpected number"}, {}},
        // The command before the error acts; the line still fails.
        {":RX:SDH:RATE STM16;:RX:XYZ;",
         {invalid, invalid, invalid, "syntax error, unexpected ';'"},
         {C(kRemoteCSensSdhRate, 0, "2u")}},
        // A bool is TRUE, FALSE, 0 or 1.
        {":RX:SDH:BULK 2;", {}, {}},
        // The path label queries take no "?": the query answers, then the "?" is an error.
        {":RX:SDH:HP:LABEL?;",
         {Q(kRemoteQSensSdhHpLabel, 0) + ";", "syntax error, unexpected '?', expecting ';'"},
         {Q(kRemoteQSensSdhHpLabel, 0)}},
        {":RX:SDH:RATE?",
         {Q(kRemoteQSensSdhRate, 0) + ";", "syntax error, unexpected end of line, expecting ';'"},
         {Q(kRemoteQSensSdhRate, 0)}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Line(c.line));
        EXPECT_EQ(m_writer.lines, c.replies);
        EXPECT_EQ(m_log, c.calls);
    }
}

TEST_F(ReceiverBranchWithoutObjects, EveryRowFailsWithoutAReply)
{
    ExpectEveryRowFailsWithoutAReply(RcmdReceiverRows());
}
