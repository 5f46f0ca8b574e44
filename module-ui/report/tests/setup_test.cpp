// The setup section over the whole engine (on the USB server stand-in), each
// case set up by a configuration text loaded as a saved setup is: SDH and
// SONET naming of one STM-1 setup, OTN, an E1 with time slots, a monitoring
// transmitter, a through mode, a timed G.826 measurement, the patterns and
// the external clocks' 1.5 Mbit/s terminations.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "module-ui/report/CHtmlBase.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/report/tests/support/HtmlCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using reporttest::heading;
using reporttest::written;

using SetupRows = std::vector<std::pair<std::string, std::string>>;

// Builds the expected table byte for byte, rows in the order given. No line break follows the
// closing tag, so the next heading must join it directly; an empty list gives the two tags alone,
// as the OTN case expects.
std::string table(const SetupRows& rows)
{
    std::string text = "<table border=\"1\">\n";
    for (const auto& r : rows)
        text += "\t<tr> <td>" + r.first + "</td> <td>" + r.second + "</td> </tr>\n";
    return text + "</table>";
}

// A sub-section of the setup below 2g5Sdh-setup: its h3 heading and table.
std::string sub(const std::string& part, const std::string& text, const SetupRows& rows, bool blank = true)
{
    return heading(3, "2g5Sdh-setup-" + part, text, blank) + table(rows);
}

// The sub-section of this id in a document: heading and table.
std::string section(const std::string& document, const std::string& part)
{
    // The closing quote of the id belongs to the search text, so a part is found by its full name
    // and not by the beginning of a longer one.
    const size_t at = document.find("<h3> <a id=\"2g5Sdh-setup-" + part + "\">");
    // An absent part comes back as readable text, such as (no PayloadRx), so the comparison fails
    // with the part's name in its message.
    if (at == std::string::npos)
        return "(no " + part + ")";
    const size_t end = document.find("</table>", at);
    // The 8 is the length of the closing tag, so the cut ends where table() ends: with the heading
    // at 100 and the closing tag at 180 the section is 88 characters long.
    return document.substr(at, end + 8 - at);
}

const SetupRows kSdhPattern = {{"PRBS Pattern", "2^15-1"}, {"Invert", "OFF"}};
const SetupRows kManual = {{"Mode", "Manual"}, {"Performance Type", "None"}, {"Allocation", "100.00"}};

// One engine serves all the cases, so parameter values outlive a test body. Each case therefore
// starts with a load, and TearDown loads an empty configuration so that nothing a case has set
// reaches the next one.
class SetupSection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_engine = new blocktest::CBlockEngine(1, 0, true, AllBlocks()); }
    static void TearDownTestSuite()
    {
        delete s_engine;
        s_engine = nullptr;
    }
    // An empty list still makes a complete text of start and end line. Loading it also withdraws
    // what a case has set by a transaction and not by a text, such as the SONET mode or the
    // monitoring flag.
    void TearDown() override { EXPECT_TRUE(Load({})) << "back to the defaults"; }

    // A configuration text of these lines, loaded from the defaults in one
    // transaction; whether the engine took it.
    static bool Load(const std::vector<std::string>& lines)
    {
        std::string text = "OrsaConfig Start2\n";
        for (const std::string& line : lines)
            text += line + "\n";
        text += "OrsaConfig End\n";
        std::istringstream in(text);
        return ppParameterManager[0]->Load(in, 0, true);
    }
    static bool Stm1()
    {
        // Value 1 of the line and port parameters appears in the document as 155M and Optical.
        // Both directions are set alike, so they can be expected with the same structure and
        // payload rows.
        return Load({"EnumParam RX:LINE V C 1", "EnumParam RX:PORT:TYPE V C 1", "EnumParam TX:LINE V C 1",
                     "EnumParam TX:PORT:TYPE V C 1"});
    }
    static std::string Document()
    {
        // The anchor given here begins the ids in the document: 2g5Sdh becomes 2g5Sdh-setup for
        // the whole and 2g5Sdh-setup-HierarchyRx for a part, which section() and sub() rely on.
        return written([](FILE* s) { html_dumpsetup_brenn(0, s, "2g5Sdh", 0); });
    }

    static blocktest::CBlockEngine* s_engine;
};
blocktest::CBlockEngine* SetupSection::s_engine = nullptr;

// Compares the complete document, so it also fixes the order of the parts, the heading levels and
// the text between them. Cases that cut out single parts with section() would not notice a part
// that moved.
TEST_F(SetupSection, Stm1InSdhNamesWholeWithItsAnchorsAndLevels)
{
    ASSERT_TRUE(Stm1()) << s_engine->Refusal();
    const SetupRows structure = {{"Mapping", "AU-4"}, {"VC Mapping", "VC12"}, {"Bulk", "OFF"}, {"Tributary", "2M"},
                                 {"TUG-3", "1"},      {"TUG-2", "1"},         {"TU-12", "1"}};
    const SetupRows payload = {{"Low Rate", "2M"}, {"E1 Framing", "Unframed"}};
    const std::string expected =
        heading(1, "2g5Sdh-setup", "Setup") + heading(2, "2g5Sdh-setup-RX", "RX") +
        sub("HierarchyRx", "Hierarchy [Rx]", {{"Network Type", "SDH"}, {"Test Rate", "155M"}}) +
        sub("InterfaceRx", "Interface [Rx]", {{"Test Port", "Optical"}}) +
        sub("StructureRx", "Structure [Rx]", structure) + sub("PayloadRx", "Payload [Rx]", payload, false) +
        sub("PatternRx", "Pattern [Rx]", {{"Out of service", "ON"}, {"PRBS Pattern", "2^15-1"}, {"Invert", "OFF"}}) +
        heading(2, "2g5Sdh-setup-TX", "TX") +
        sub("HierarchyTx", "Hierarchy [Tx]",
            {{"Through Mode", "Normal"}, {"Network Type", "SDH"}, {"Test Rate", "155M"}}) +
        sub("InterfaceTx", "Interface [Tx]", {{"Test Port", "Optical"}, {"Clock Src", "Internal"}}) +
        sub("StructureTx", "Structure [Tx]", structure) + sub("PayloadTx", "Payload [Tx]", payload, false) +
        sub("PatternTx", "Pattern [Tx]", kSdhPattern) + heading(2, "2g5Sdh-setup-Measurement", "Measurement", false) +
        table(kManual);
    EXPECT_EQ(expected, Document());
}

// Runs the same configuration lines in both naming modes. The first setup reads AU-4, VC12 and
// 155M in SDH but VT-2 and OC-3 in SONET, where the VC Mapping row drops out and STS-N and
// VT-Group take the place of TUG-3 and TUG-2.
TEST_F(SetupSection, SonetNamesTheSameSetupsOwnWay)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool sonet;
        SetupRows hierarchy;
        SetupRows structure;
    };
    const std::vector<std::string> stm1 = {"EnumParam RX:LINE V C 1", "EnumParam RX:PORT:TYPE V C 1"};
    std::vector<std::string> au3 = stm1;
    au3.push_back("EnumParam RX:SDH:AU:TYPE V C 0");
    au3.push_back("EnumParam RX:SDH:VC:TYPE V C 3");
    std::vector<std::string> tu11 = stm1;
    tu11.push_back("EnumParam RX:SDH:AU:TYPE V C 0");
    tu11.push_back("EnumParam RX:SDH:VC:TYPE V C 0");
    tu11.push_back("EnumParam RX:RATE:HI V C 3");
    const std::vector<Case> cases = {
        {"STM-1 VC12, SDH",
         stm1,
         false,
         {{"Network Type", "SDH"}, {"Test Rate", "155M"}},
         {{"Mapping", "AU-4"},
          {"VC Mapping", "VC12"},
          {"Bulk", "OFF"},
          {"Tributary", "2M"},
          {"TUG-3", "1"},
          {"TUG-2", "1"},
          {"TU-12", "1"}}},
        {"STM-1 VC12, SONET",
         stm1,
         true,
         {{"Network Type", "SONET"}, {"Test Rate", "OC-3"}},
         {{"Mapping", "VT-2"},
          {"Bulk", "OFF"},
          {"Tributary", "E1/2M"},
          {"STS-N", "1"},
          {"VT-Group", "1"},
          {"VT-2", "1"}}},
        {"AU-3 VC3, SDH",
         au3,
         false,
         {{"Network Type", "SDH"}, {"Test Rate", "155M"}},
         {{"Mapping", "AU-3"}, {"VC Mapping", "VC3"}, {"Bulk", "OFF"}, {"Tributary", "34M"}, {"AU-3", "1"}}},
        {"TU-11, SDH",
         tu11,
         false,
         {{"Network Type", "SDH"}, {"Test Rate", "155M"}},
         {{"Mapping", "AU-3"},
          {"VC Mapping", "TU11/VC11"},
          {"Bulk", "OFF"},
          {"Tributary", "1.5M"},
          {"AU-3", "1"},
          {"TUG-2", "1"},
          {"TU-11", "1"}}},
        {"TU-11, SONET",
         tu11,
         true,
         {{"Network Type", "SONET"}, {"Test Rate", "OC-3"}},
         {{"Mapping", "VT1.5"},
          {"Bulk", "OFF"},
          {"Tributary", "DS1/1.5M"},
          {"STS-N", "1"},
          {"VT-Group", "1"},
          {"VT-1.5", "1"}}},
        {"PDH, SONET", {}, true, {{"Network Type", "DSn/PDH"}, {"High Rate", "E1/2M"}}, {{"Tributary", "E1/2M"}}},
    };
    // The last case loads no lines at all: the defaults give a PDH receiver at 2M, whose structure
    // shrinks to the tributary row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The load comes before the naming mode because it starts from the defaults. That also
        // clears the SONET mode of the previous round, without which the AU-3 case in SDH would be
        // checked under SONET names.
        ASSERT_TRUE(Load(c.lines)) << s_engine->Refusal();
        if (c.sonet) {
            ASSERT_TRUE(s_engine->Transaction({{ppParamSonetMode, true}})) << s_engine->Refusal();
        }
        const std::string document = Document();
        EXPECT_EQ(sub("HierarchyRx", "Hierarchy [Rx]", c.hierarchy), section(document, "HierarchyRx"));
        EXPECT_EQ(sub("StructureRx", "Structure [Rx]", c.structure), section(document, "StructureRx"));
    }
}

TEST_F(SetupSection, OtnHierarchyAndEmptyStructureAndPayload)
{
    ASSERT_TRUE(Load({"EnumParam RX:LINE V C 2", "EnumParam TX:LINE V C 2"})) << s_engine->Refusal();
    const std::string document = Document();
    const SetupRows otn = {
        {"Network Type", "OTN"}, {"Test Rate", "OTU-1"}, {"OTN Mapping", "PRBS"}, {"Scrambler", "ON"}, {"FEC", "ON"}};
    EXPECT_EQ(sub("HierarchyRx", "Hierarchy [Rx]", otn), section(document, "HierarchyRx"));
    EXPECT_EQ(sub("HierarchyTx", "Hierarchy [Tx]", otn), section(document, "HierarchyTx"));
    // Row order is part of the check: with OTN the clock source stands before the test port, while
    // the STM-1 interface has them the other way round.
    EXPECT_EQ(sub("InterfaceTx", "Interface [Tx]", {{"Clock Src", "Internal"}, {"Test Port", "Optical"}}),
              section(document, "InterfaceTx"));
    // Structure and payload keep their headings and anchors over a table without rows; they are
    // not left out.
    EXPECT_EQ(sub("StructureRx", "Structure [Rx]", {}), section(document, "StructureRx"));
    EXPECT_EQ(sub("StructureTx", "Structure [Tx]", {}), section(document, "StructureTx"));
    EXPECT_EQ(sub("PayloadRx", "Payload [Rx]", {}, false), section(document, "PayloadRx"));
}

TEST_F(SetupSection, E1Pcm30WithTimeSlots)
{
    // Slots 1, 2 and 31 received (the text's number is a signed 32-bit one),
    // 1 and 2 sent with idle slots.
    ASSERT_TRUE(Load({"EnumParam RX:RATE:LO V C 1", "EnumParam RX:PDH:2M:FRAM V C 3",
                      "Uint32Param RX:PDH:2M:64K:TS V C " + std::to_string(int32_t(0x80000006u)),
                      "EnumParam RX:PDH:2M:TERM V C 2", "EnumParam TX:RATE:LO V C 1", "EnumParam TX:PDH:2M:FRAM V C 3",
                      "Uint32Param TX:PDH:2M:64K:TS V C 6", "EnumParam TX:PDH:2M:64K:IDLE V C 1"}))
        << s_engine->Refusal();
    const std::string document = Document();
    EXPECT_EQ(sub("HierarchyRx", "Hierarchy [Rx]", {{"Network Type", "PDH"}, {"High Rate", "2M"}}),
              section(document, "HierarchyRx"));
    EXPECT_EQ(sub("InterfaceRx", "Interface [Rx]",
                  {{"Test Port", "Electrical"}, {"Termination", "Bridge"}, {"Line Code", "HDB3"}, {"Balanced", "OFF"}}),
              section(document, "InterfaceRx"));
    EXPECT_EQ(sub("InterfaceTx", "Interface [Tx]",
                  {{"Test Port", "Electrical"}, {"Line Code", "HDB3"}, {"Clock Src", "Internal"}, {"Balanced", "OFF"}}),
              section(document, "InterfaceTx"));
    // Each set bit of the mask names the slot of its own position: 0x80000006 has bits 1, 2 and 31
    // set and is listed as 1,2,31. The configuration text carries it as -2147483642, so slot 31 in
    // the list shows that the top bit survived the signed number.
    EXPECT_EQ(sub("PayloadRx", "Payload [Rx]", {{"Low Rate", "Nx64"}, {"E1 Framing", "PCM30"}, {"Timeslot", "1,2,31"}},
                  false),
              section(document, "PayloadRx"));
    // The transmitter's mask 6 is binary 110, that is bits 1 and 2. The idle setting adds the
    // Unused row, which stands before the slot list and is absent at the receiver.
    EXPECT_EQ(sub("PayloadTx", "Payload [Tx]",
                  {{"Low Rate", "Nx64"}, {"E1 Framing", "PCM30"}, {"Unused", "Idle"}, {"Timeslot", "1,2"}}, false),
              section(document, "PayloadTx"));
}

TEST_F(SetupSection, AMonitoringTransmitterLeavesTheTxBlockOut)
{
    ASSERT_TRUE(Stm1()) << s_engine->Refusal();
    ASSERT_TRUE(s_engine->Transaction({{ppParamTxMonitor, true}})) << s_engine->Refusal();
    const std::string document = Document();
    // Both spellings are searched in the whole document because the block heading and its anchor
    // use TX and the parts below it use Tx.
    EXPECT_EQ(std::string::npos, document.find("TX")) << document;
    EXPECT_EQ(std::string::npos, document.find("Tx")) << document;
    // The receiver's last part must run straight into the measurement, so no stray heading or text
    // may remain where the block was.
    const std::string tail =
        sub("PatternRx", "Pattern [Rx]", {{"Out of service", "ON"}, {"PRBS Pattern", "2^15-1"}, {"Invert", "OFF"}}) +
        heading(2, "2g5Sdh-setup-Measurement", "Measurement", false) + table(kManual);
    EXPECT_NE(std::string::npos, document.find(tail)) << document;
}

TEST_F(SetupSection, AThroughModeLeavesTheTxNetworkTypeAndMappingOut)
{
    ASSERT_TRUE(Load({"EnumParam RX:LINE V C 1", "EnumParam RX:PORT:TYPE V C 1", "EnumParam TX:LINE V C 1",
                      "EnumParam TX:PORT:TYPE V C 1", "EnumParam TX:THRU:MODE V C 1"}))
        << s_engine->Refusal();
    const std::string document = Document();
    EXPECT_EQ(sub("HierarchyTx", "Hierarchy [Tx]", {{"Through Mode", "Payload"}, {"Test Rate", "155M"}}),
              section(document, "HierarchyTx"));
    EXPECT_EQ(sub("StructureTx", "Structure [Tx]",
                  {{"VC Mapping", "VC12"},
                   {"Bulk", "OFF"},
                   {"Tributary", "2M"},
                   {"TUG-3", "1"},
                   {"TUG-2", "1"},
                   {"TU-12", "1"}}),
              section(document, "StructureTx"));
    // The receiver keeps both.
    EXPECT_NE(std::string::npos, section(document, "HierarchyRx").find("<td>Network Type</td> <td>SDH</td>"));
    // The opening tag in the search text keeps the VC Mapping row from counting as the Mapping
    // row.
    EXPECT_NE(std::string::npos, section(document, "StructureRx").find("<td>Mapping</td> <td>AU-4</td>"));
}

TEST_F(SetupSection, ATimedG826Measurement)
{
    ASSERT_TRUE(
        Load({"EnumParam TRIG:MODE V C 1", "Uint32Param TRIG:STOP:TIME V C 15", "EnumParam TRIG:STOP:UNIT V C 1",
              "EnumParam RX:PDH:2M:FRAM V C 2", "EnumParam RX:PERF:TYPE V C 2", "EnumParam RX:PERF:G826:TYPE V C 2",
              "FloatParam RX:PERF:G826:ALLOC V C 50"}))
        << s_engine->Refusal();
    const std::string document = Document();
    // The measurement is the last part, so the text from this heading to the end of the document
    // is compared, and anything written after the table would fail the case.
    const std::string measurement = heading(2, "2g5Sdh-setup-Measurement", "Measurement", false);
    // Must be an ASSERT: without the heading find gives npos, and substr would throw on it below.
    ASSERT_NE(std::string::npos, document.find(measurement));
    // G.821 evaluates with every analysis, so its allocation shows too.
    EXPECT_EQ(measurement + table({{"Mode", "Timed"},
                                   {"Duration", "15"},
                                   {"Units", "Minutes"},
                                   {"Performance Type", "G.826"},
                                   {"Allocation", "100.00"},
                                   {"Hierarchy", "2M CRC"},
                                   {"Allocation", "50.00"}}),
              document.substr(document.find(measurement)));
}

TEST_F(SetupSection, PatternsByTheirValueAndTheUserWord)
{
    ASSERT_TRUE(Load({"EnumParam RX:LINE V C 1", "EnumParam TX:LINE V C 1", "EnumParam RX:PRBS:PATT V C 17",
                      "EnumParam TX:PRBS:PATT V C 14", "Uint8Param TX:PRBS:DWORD:BITS V C 4",
                      "Uint32Param TX:PRBS:DWORD V C 5", "BoolParam TX:PRBS:INVERT V C 1"}))
        << s_engine->Refusal();
    const std::string document = Document();
    EXPECT_EQ(
        sub("PatternRx", "Pattern [Rx]", {{"Out of service", "ON"}, {"PRBS Pattern", "NET55"}, {"Invert", "OFF"}}),
        section(document, "PatternRx"));
    // The user word is written with as many digits as DWORD:BITS says, highest bit first: 5 in 4
    // bits gives 0101, leading zero included.
    EXPECT_EQ(sub("PatternTx", "Pattern [Tx]", {{"PRBS Pattern", "User"}, {"User", "0101"}, {"Invert", "ON"}}),
              section(document, "PatternTx"));
}

// The engine refuses external clocks on this module: the rows are shown on
// parameters of the test's own in the clocks' slots.
TEST_F(SetupSection, TheExternalClocks1M5TerminationsAsTheSetupPagesNameThem)
{
    ASSERT_TRUE(Stm1()) << s_engine->Refusal();
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CEnumParameter sdh{&manager, 3, nullptr, nullptr, nullptr, 0};
    CEnumParameter otn{&manager, 3, nullptr, nullptr, nullptr, 0};
    // The engine's own back in their slots however the test ends.
    struct SSlot {
        CEnumParameter** slot;
        CEnumParameter* before;
        // Runs when the test leaves its scope, also through a failed ASSERT. The slot objects are
        // declared after the two parameters and so destroyed first, which means no slot still
        // points to a parameter that has gone.
        ~SSlot() { *slot = before; }
    } sdhSlot{&ppParamSdhExtClk1M5LineLevel[0], ppParamSdhExtClk1M5LineLevel[0]},
        otnSlot{&ppParamOtnExtClk1M5LineLevel[0], ppParamOtnExtClk1M5LineLevel[0]};
    // The slots may be overwritten from here on, since both SSlot objects have already read the
    // old pointers in their initialisers.
    ppParamSdhExtClk1M5LineLevel[0] = &sdh;
    ppParamOtnExtClk1M5LineLevel[0] = &otn;
    const std::vector<std::pair<int32_t, std::string>> cases = {{0, "Terminated"}, {1, "Monitor"}, {2, "Bridge"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        // New values go through a complete round of start, write, vote and execute; a failed vote
        // ends the test before execute.
        manager.StartWrite(0);
        sdh.Write(c.first, 0);
        otn.Write(c.first, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
        // Two termination rows are expected, one at the top and one at the bottom. Both parameters
        // get the same value, so the case does not tell which clock a row belongs to. Written
        // alone with level 2, the part gets the same h3 heading as in the whole document.
        EXPECT_EQ(sub("InterfaceTx", "Interface [Tx]",
                      {{"Termination", c.second},
                       {"Test Port", "Optical"},
                       {"Clock Src", "Internal"},
                       {"Termination", c.second}}),
                  written([](FILE* s) { html_dumpsetup_interface_tx(0, s, "2g5Sdh-setup", 2); }));
    }
}

// A minimal report whose body is the setup section. The title holds angle brackets, which would
// read as a tag if they reached the document unescaped.
class CSetupReport : public CHtmlBase {
public:
    CSetupReport() : CHtmlBase("Setup <report>") {}
    int dumpHtmlBody(int port, FILE* stream, const char* anchor) override
    {
        return html_dumpsetup_brenn(port, stream, anchor, 0);
    }
};

TEST_F(SetupSection, TheDocumentParsesAsHtml)
{
    ASSERT_TRUE(Load({"EnumParam RX:RATE:LO V C 1", "EnumParam RX:PDH:2M:FRAM V C 3", "EnumParam TRIG:MODE V C 1"}))
        << s_engine->Refusal();
    // Unlike the other cases this one compares no wording: a timed E1 setup is written through
    // dumpToHTML as a complete report and just has to parse.
    reporttest::ExpectParsesAsHtml(written([](FILE* s) { CSetupReport().dumpToHTML(0, s, "2g5Sdh"); }));
}

}  // namespace
