// The transmitter branch over the engine's own grammar. Every row of the two
// tables, and every :TX:DSN row that the PDH rows' alias makes, calls the
// object under the row's number on the instance the port prefix selects, with
// the row's constants and then the values in text order; the tandem-connection
// rows reach base + n for n = 1 to 6 and fail the line without a call for any
// other n; without an object every row fails with no reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/remote/grammar/TransmitterNumbers.h"
#include "engine/remote/tests/support/RcmdBranchFixture.h"
#include "engine/remote/tests/support/RcmdBranchRows.h"

namespace {

// The rows of the two command tables, the 34M clock port with its own
// keywords and the spellings that take the queries' answers back (:TX:ERROR
// and :TX:ALARM with a bool, :TX:ERROR:FLOW SNG and CNT), and how many of them
// begin with :TX:PDH and so also exist as :TX:DSN.
constexpr size_t kTransmitterTableRows = 364 + 275 + 1 + 4;
constexpr size_t kPdhRows = 188;

}  // namespace

class TransmitterBranch : public CRcmdBranchFixture {
protected:
    TransmitterBranch() : CRcmdBranchFixture(true) {}
};

class TransmitterBranchWithoutObjects : public CRcmdBranchFixture {
protected:
    TransmitterBranchWithoutObjects() : CRcmdBranchFixture(false) {}
};

TEST_F(TransmitterBranch, EveryRowCallsItsObjectOnTheSelectedInstance)
{
    EXPECT_EQ(RcmdTransmitterRows().size(), kTransmitterTableRows + kPdhRows);
    ExpectEveryRowCallsItsObject(RcmdTransmitterRows());
}

TEST(TransmitterRows, EveryPdhRowHasItsDsnTwin)
{
    const std::vector<SRcmdRow>& rows = RcmdTransmitterRows();
    size_t twins = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        const bool pdh = rows[i].text.rfind(":TX:PDH:", 0) == 0;
        EXPECT_EQ(rows[i].alias, rows[i].text.rfind(":TX:DSN:", 0) == 0);
        if (!pdh)
            continue;
        ASSERT_LT(i + 1, rows.size());
        const SRcmdRow& twin = rows[i + 1];
        EXPECT_TRUE(twin.alias);
        EXPECT_EQ(twin.text, ":TX:DSN:" + rows[i].text.substr(8));
        EXPECT_EQ(twin.kind, rows[i].kind);
        EXPECT_EQ(twin.number, rows[i].number);
        EXPECT_EQ(std::string(twin.call), rows[i].call);
        ++twins;
    }
    EXPECT_EQ(twins, kPdhRows);
}

// Across both branches one name per number and one number per name, in the
// processor's tables; a tandem-connection base names the six numbers above it,
// which no other row reaches.
TEST(BranchNumbers, OneNamePerNumberAcrossTheBranches)
{
    std::map<std::pair<bool, int>, std::string> names;
    std::map<std::string, int> numbers;
    std::vector<const SRcmdRow*> bases;
    for (const std::vector<SRcmdRow>* branch : {&RcmdReceiverRows(), &RcmdTransmitterRows()}) {
        for (const SRcmdRow& row : *branch) {
            SCOPED_TRACE(row.text);
            const bool query = row.kind == ERcmdRowKind::QUERY;
            const std::string name = row.name;
            EXPECT_EQ(name.rfind(query ? "kRemoteQ" : "kRemoteC", 0), 0u) << name;
            EXPECT_EQ(numbers.emplace(name, row.number).first->second, row.number);
            EXPECT_EQ(row.Tcm(), name.size() > 4 && name.compare(name.size() - 4, 4, "Base") == 0) << name;
            if (row.Tcm()) {
                bases.push_back(&row);
                continue;
            }
            EXPECT_LT(row.number, query ? 501 : 513);
            EXPECT_EQ(names.emplace(std::make_pair(query, row.number), name).first->second, name);
        }
    }
    ASSERT_EQ(bases.size(), 4u);
    for (const SRcmdRow* base : bases) {
        SCOPED_TRACE(base->text);
        const bool query = base->kind == ERcmdRowKind::QUERY;
        for (int n = 1; n <= 6; ++n) {
            EXPECT_LT(base->number + n, query ? 501 : 513);
            EXPECT_EQ(names.count(std::make_pair(query, base->number + n)), 0u) << base->number + n;
        }
    }
}

TEST_F(TransmitterBranch, TandemConnectionsOutsideOneToSixFailWithoutACall)
{
    // 4294967296 and beyond are read as 4294967295: none wraps round onto 1 to 6.
    const char* outside[] = {"0", "7", "12", "4294967295", "4294967297", "99999999999"};
    size_t rows = 0;
    for (const SRcmdRow& row : RcmdTransmitterRows()) {
        if (!row.Tcm())
            continue;
        ++rows;
        SCOPED_TRACE(row.text);
        for (const char* tcm : outside) {
            SRcmdSampleLine sample;
            std::string why;
            ASSERT_TRUE(RcmdSampleRow(row, 0, &sample, &why, tcm)) << why;
            // The command before the row acts; the line fails all the same.
            EXPECT_FALSE(Line(":TX:SDH:RATE?;" + sample.line + ";")) << tcm;
            EXPECT_EQ(m_log, Lines{Q(kRemoteQTxSdhRate, 0)}) << tcm;
            EXPECT_EQ(m_writer.lines, Lines{Q(kRemoteQTxSdhRate, 0) + ";"}) << tcm;
        }
    }
    EXPECT_EQ(rows, 4u);
}

TEST_F(TransmitterBranch, TheTablesEdgeCasesMakeTheirCalls)
{
    struct SCase {
        const char* line;
        Lines calls;
    };
    const uint32_t timeslots = (1u << 1) | (1u << 16) | (1u << 31);
    const SCase cases[] = {
        {":TX:SDH:RATE STM4;:TX:SDH:RATE?;", {C(kRemoteCTxSdhRate, 0, "1u"), Q(kRemoteQTxSdhRate, 0)}},
        {"::2:TX:SDH:RATE STM4;:TX:SDH:RATE?;", {C(kRemoteCTxSdhRate, 1, "1u"), Q(kRemoteQTxSdhRate, 1)}},
        // The prefix holds for later lines.
        {":TX:SONET:RATE?;", {Q(kRemoteQTxSonetRate, 1)}},
        {"::1:TX:SONET:CLK:SRC EXT;:TX:SDH:CLK:SRC EXT;",
         {C(kRemoteCSourSdhClkSrc, 0, "1u"), C(kRemoteCSourSdhClkSrc, 0, "1u")}},
        {":TX:DSN:1M5:FRAM ESF;:TX:PDH:1M5:FRAM ESF;",
         {C(kRemoteCSourPdh1M5Fram, 0, "2u"), C(kRemoteCSourPdh1M5Fram, 0, "2u")}},
        {":TX:PDH:2M:64K:TS 1,16,31;", {C(kRemoteCTxPdh2M64KTs, 0, std::to_string(timeslots) + "u")}},
        {":TX:ERROR:RATE 1E-6;:TX:ERROR:RATE 1E-3;",
         {C(kRemoteCSourErrorRate, 0, "9u"), C(kRemoteCSourErrorRate, 0, "0u")}},
        {":TX:ERROR:MODE OTN:TCM:2;:TX:ALARM:MODE OTN:TCM:2;",
         {C(kRemoteCSourErrorMode, 0, "5u"), C(kRemoteCSourAlarmMode, 0, "4u")}},
        // A mode past the largest number stays there instead of wrapping onto a small code.
        {":TX:ERROR:MODE OTN:TCM:4294967294;", {C(kRemoteCSourErrorMode, 0, "4294967295u")}},
        {":TX:PRBS:PATT QRSS;", {C(kRemoteCSourPrbsPatt, 0, "12u")}},
        {":TX:PDH:34M:CLK:PORT BAL;:TX:DSN:34M:CLK:PORT UNBAL;:TX:PDH:34M:CLK:PORT EXT;",
         {C(kRemoteCSourPdh34MClkExtPort, 0, "1u"), C(kRemoteCSourPdh34MClkExtPort, 0, "0u"),
          C(kRemoteCSourPdh34MClkExtPort, 0, "1u")}},
        {":TX:ERROR START;:TX:ERROR STOP;:TX:ALARM START;:TX:ALARM STOP;",
         {C(kRemoteCSourError, 0, "true"), C(kRemoteCSourError, 0, "false"), C(kRemoteCSourAlarm, 0, "true"),
          C(kRemoteCSourAlarm, 0, "false")}},
        {":TX:ERROR:FLOW SING;:TX:ERROR:FLOW COUNT;:TX:ERROR:FLOW RATE;",
         {C(kRemoteCSourErrorFlow, 0, "0u"), C(kRemoteCSourErrorFlow, 0, "1u"), C(kRemoteCSourErrorFlow, 0, "2u")}},
        // What the queries answer is taken back: the flows' and the AIS
        // loop units' names, the run flags as bools, a float written whole,
        // negative or with an exponent.
        {":TX:ERROR:FLOW SNG;:TX:ERROR:FLOW CNT;:TX:ALARM:FLOW COUNT;:TX:ALARM:FLOW CNT;",
         {C(kRemoteCSourErrorFlow, 0, "0u"), C(kRemoteCSourErrorFlow, 0, "1u"), C(kRemoteCSourAlarmFlow, 0, "1u"),
          C(kRemoteCSourAlarmFlow, 0, "1u")}},
        {":TX:PDH:1M5:LOOP:MODE:HDSL:LONG HTU-C;:TX:PDH:1M5:LOOP:MODE:HDSL:LONG HTU-R;",
         {C(kRemoteCSourPdh1M5InjLoopModeHdslLong, 0, "0u"), C(kRemoteCSourPdh1M5InjLoopModeHdslLong, 0, "4u")}},
        {":TX:ERROR TRUE;:TX:ERROR FALSE;:TX:ALARM TRUE;:TX:ALARM FALSE;",
         {C(kRemoteCSourError, 0, "true"), C(kRemoteCSourError, 0, "false"), C(kRemoteCSourAlarm, 0, "true"),
          C(kRemoteCSourAlarm, 0, "false")}},
        {":TX:SDH:AUX:LINE AMI;:TX:SDH:AUX:LINE AMI:DATA;",
         {C(kRemoteCSourSdhAuxLine, 0, "2u"), C(kRemoteCSourSdhAuxLine, 0, "2u")}},
        {":TX:SDH:CLK:OFF 5;:TX:SDH:CLK:OFF -12;:TX:SDH:CLK:OFF 2.5e-05;:TX:SDH:CLK:OFF 1e+06;",
         {C(kRemoteCSourSdhClkOff, 0, "5f"), C(kRemoteCSourSdhClkOff, 0, "-12f"),
          C(kRemoteCSourSdhClkOff, 0, "2.5e-05f"), C(kRemoteCSourSdhClkOff, 0, "1e+06f")}},
        {":TX:SDH:AU START;:TX:SONET:STS STOP;:TX:SDH:TU:GEN TRUE;:TX:SONET:VT STOP;",
         {C(kRemoteCSourSdhAuPtrGen, 0, "true"), C(kRemoteCSourSdhAuPtrGen, 0, "false"),
          C(kRemoteCSourSdhTuPtrGen, 0, "true"), C(kRemoteCSourSdhTuPtrGen, 0, "false")}},
        // A keyword sets the AB signalling type, a number the user's bits.
        {":TX:PDH:1M5:VF:AB WINK;:TX:DSN:1M5:VF:AB 5;",
         {C(kRemoteCSourPdh1M5VfABType, 0, "2u"), C(kRemoteCSourPdh1M5VfAB, 0, "5u")}},
        // Row and column first, the value last.
        {":TX:SDH:STM16:SOH 2,143,255;:TX:SDH:STM16:SOH 2,143?;",
         {C(kRemoteCSourSdhStm16Soh, 0, "2u,143u,255u"), Q(kRemoteQSourSdhStm16Soh, 0, "2u,143u")}},
        {":TX:SDH:STM1:SOH:THRU 0,8,1;", {C(kRemoteCSourSdhStm1SohThru, 0, "0u,8u,true")}},
        {":TX:ALARM:OTN:TCM:3:TYPE?;:TX:ERROR:OTN:TCM:6:TYPE OTU:TCM:BIP;",
         {Q(kRemoteQSourAlarmOtnTcmTypeBase + 3, 0), C(kRemoteCSourErrorOtnTcmTypeBase + 6, 0, "0u")}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(Line(c.line));
        EXPECT_EQ(m_log, c.calls);
    }
}

TEST_F(TransmitterBranch, WrongValuesAndPathsGiveTheParsersTexts)
{
    struct SCase {
        const char* line;
        Lines replies;
        Lines calls;
    };
    const SCase cases[] = {
        // An offset is a number.
        {":TX:SDH:CLK:OFF INT;", {"syntax error, unexpected INT, expecting float or number or '?'"}, {}},
        // A bool is TRUE, FALSE, 0 or 1.
        {":TX 2;", {}, {}},
        // The DSN branch is the PDH one only.
        {":TX:DSN:SDH:RATE STM1;", {"syntax error, unexpected SDH"}, {}},
        {":TX:ERROR:OTN:TCM:1:TYPE OTU:TCM:AIS;", {"syntax error, unexpected AIS, expecting BEI or BIP"}, {}},
        // The byte and its value make the command, which acts before the third number is read.
        {":TX:SDH:HP:POH 1,2,3;",
         {"syntax error, unexpected ',', expecting ';'"},
         {C(kRemoteCSourSdhHpPoh, 0, "1u,2u")}},
        // A value of no form the state takes: more than four tokens would
        // follow, so none is named.
        {":TX:ERROR:RATE 2E-3;", {"syntax error, unexpected float"}, {}},
        {":TX:ERROR:FLOW CONT;", {"syntax error, unexpected CONT"}, {}},
        {":TX:ALARM:SDH:TYPE SDH:XX;", {"invalid character", "invalid character", "syntax error, unexpected ';'"}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Line(c.line));
        EXPECT_EQ(m_writer.lines, c.replies);
        EXPECT_EQ(m_log, c.calls);
    }
}

TEST_F(TransmitterBranchWithoutObjects, EveryRowFailsWithoutAReply)
{
    ExpectEveryRowFailsWithoutAReply(RcmdTransmitterRows());
}
