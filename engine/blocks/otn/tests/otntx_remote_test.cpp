// The OTN transmitter's remote rows over the engine's processor: every query
// of a fresh instance, each command with sample values and its reply, the
// edge cases of the texts and numbers, indexes outside the arrays and trace
// texts with control characters failing the line and writing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/otn/tests/support/OtnTxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/PlatformConfig.h"

namespace {

using otntxtest::COtnTxEngine;
using otntxtest::kFail;
using otntxtest::kOk;
using otntxtest::Line;
using Replies = std::vector<std::string>;

// A quoted trace reply: the bytes below 128 as characters, zeros included.
std::string Quoted(const std::string& text, size_t length)
{
    std::string reply = "\"" + text.substr(0, length);
    reply.append(length - std::min(length, text.size()), '\0');
    return reply + "\";";
}

class OtnTxRemote : public ::testing::Test {
protected:
    COtnTxEngine otn;
};

TEST_F(OtnTxRemote, FreshInstanceAnswersItsDefaults)
{
    const std::string sapi = "QUOR SAPI TRACE", dapi = "QUOR DAPI TRACE";
    const std::string user = std::string("OPERATION BYTES FOR USER DEFINE") + '\0';
    const struct {
        const char* query;
        std::string reply;
    } cases[] = {
        {":TX:OTN:SCRAMB?;", "TRUE;"},
        {":TX:OTN:FEC?;", "TRUE;"},
        {":TX:OTU:TTI:SAPI?;", Quoted(sapi, 15)},
        {":TX:OTU:TTI:DAPI?;", Quoted(dapi, 15)},
        {":TX:OTU:TTI:USER?;", Quoted(user, 32)},
        {":TX:ODU:TTI:SAPI?;", Quoted(sapi, 15)},
        {":TX:ODU:TTI:DAPI?;", Quoted(dapi, 15)},
        {":TX:ODU:TTI:USER?;", Quoted(user, 32)},
        {":TX:OPU:LABEL?;", "254;"},
        {":TX:OTN:CLK:SRC?;", "INT;"},
        {":TX:OTN:CLK:OFF?;", "0;"},
        {":TX:OTN:CLK:EXT?;", "1M5;"},
        {":TX:OTN:CLK:PORT?;", "UNBAL;"},
        {":TX:OTN:AUX:LINE?;", "HDB3;"},
        {":TX:OTN:OH 0,0?;", "246;"},
        {":TX:OTN:OH 0,5?;", "40;"},
        {":TX:OTN:OH 2,11?;", "1;"},
        {":TX:OTN:OH 3,15?;", "0;"},
        {":TX:OTU:FTFL:FOR:IND?;", "0;"},
        {":TX:OTU:FTFL:FOR:USER 126?;", "0;"},
        {":TX:OTU:FTFL:BACK:IND?;", "0;"},
        {":TX:OTU:FTFL:BACK:USER 0?;", "0;"},
        {":TX:OTN:CLK:EXT:1M5:LINE:LEVEL?;", "TERM;"},
        {":TX:OTN:CLK:EXT:1M5:LINE:CODE?;", "B8ZS;"},
        {":TX:OTN:CLK:EXT:2M:TERM?;", "TERM;"},
        {":TX:OTN:CLK:EXT:2M:LINE:CODE?;", "HDB3;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(OtnTxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    g_PlatformConfig.m_hasSys1pps = true;
    // Each command on one line, its query on the next (a query answers the
    // committed value).
    const struct {
        const char* command;
        const char* query;
        std::string reply;
    } cases[] = {
        {":TX:OTN:SCRAMB FALSE;", ":TX:OTN:SCRAMB?;", "FALSE;"},
        {":TX:OTN:SCRAMB 1;", ":TX:OTN:SCRAMB?;", "TRUE;"},
        {":TX:OTN:FEC 0;", ":TX:OTN:FEC?;", "FALSE;"},
        {":tx:otn:fec true;", ":TX:OTN:FEC?;", "TRUE;"},
        {":TX:OTU:TTI:SAPI \"ABC\";", ":TX:OTU:TTI:SAPI?;", Quoted("ABC", 15)},
        {":TX:OTU:TTI:DAPI \"0123456789ABCDEFGH\";", ":TX:OTU:TTI:DAPI?;", Quoted("0123456789ABCDE", 15)},
        {":TX:OTU:TTI:USER \"OPERATOR\";", ":TX:OTU:TTI:USER?;", Quoted("OPERATOR", 32)},
        {":TX:ODU:TTI:SAPI \"\";", ":TX:ODU:TTI:SAPI?;", Quoted("", 15)},
        {":TX:ODU:TTI:DAPI \"PATH\";", ":TX:ODU:TTI:DAPI?;", Quoted("PATH", 15)},
        {":TX:ODU:TTI:USER \"A quote-free text, 32 bytes long!!\";", ":TX:ODU:TTI:USER?;",
         Quoted("A quote-free text, 32 bytes long", 32)},
        {":TX:OPU:LABEL 5;", ":TX:OPU:LABEL?;", "5;"},
        // Above 255 the low eight bits: the range check never sees it.
        {":TX:OPU:LABEL 300;", ":TX:OPU:LABEL?;", "44;"},
        {":TX:OTN:CLK:SRC SYS:1PPS;", ":TX:OTN:CLK:SRC?;", "SYS:1PPS;"},
        {":TX:OTN:CLK:SRC OFF;", ":TX:OTN:CLK:SRC?;", "OFF;"},
        {":TX:OTN:CLK:OFF -12.5;", ":TX:OTN:CLK:OFF?;", "-12.5;"},
        {":TX:OTN:CLK:SRC RX;", ":TX:OTN:CLK:SRC?;", "RX;"},
        {":TX:OTN:CLK:PORT BAL;", ":TX:OTN:CLK:EXT?;", "2M:DATA;"},
        {":TX:OTN:CLK:EXT 1M5:DATA;", ":TX:OTN:CLK:EXT?;", "1M5:DATA;"},
        {":TX:OTN:CLK:PORT UNBAL;", ":TX:OTN:CLK:PORT?;", "UNBAL;"},
        {":TX:OTN:AUX:LINE B8ZS;", ":TX:OTN:AUX:LINE?;", "B8ZS;"},
        // The value AMI is reached as AMI:DATA.
        {":TX:OTN:AUX:LINE AMI:DATA;", ":TX:OTN:AUX:LINE?;", "AMI;"},
        {":TX:OTN:OH 1,3,85;", ":TX:OTN:OH 1,3?;", "85;"},
        {":TX:OTN:OH 3,15,511;", ":TX:OTN:OH 3,15?;", "255;"},
        {":TX:OTU:FTFL:FOR:IND 3;", ":TX:OTU:FTFL:FOR:IND?;", "3;"},
        {":TX:OTU:FTFL:FOR:USER 126,65;", ":TX:OTU:FTFL:FOR:USER 126?;", "65;"},
        {":TX:OTU:FTFL:BACK:IND 258;", ":TX:OTU:FTFL:BACK:IND?;", "2;"},
        {":TX:OTU:FTFL:BACK:USER 0,66;", ":TX:OTU:FTFL:BACK:USER 0?;", "66;"},
        {":TX:OTN:CLK:EXT:1M5:LINE:LEVEL HIZ;", ":TX:OTN:CLK:EXT:1M5:LINE:LEVEL?;", "HIZ;"},
        {":TX:OTN:CLK:EXT:1M5:LINE:CODE AMI;", ":TX:OTN:CLK:EXT:1M5:LINE:CODE?;", "AMI;"},
        {":TX:OTN:CLK:EXT:2M:TERM MON;", ":TX:OTN:CLK:EXT:2M:TERM?;", "MON;"},
        {":TX:OTN:CLK:EXT:2M:LINE:CODE AMI;", ":TX:OTN:CLK:EXT:2M:LINE:CODE?;", "AMI;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Line(c.command), kOk) << otn.engine.Refusal();
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
    // A query after a command on one line answers the value from before it.
    EXPECT_EQ(Line(":TX:OPU:LABEL 9;:TX:OPU:LABEL?;"), Replies{"44;"});
    EXPECT_EQ(Line(":TX:OPU:LABEL?;"), Replies{"9;"});
    g_PlatformConfig.m_hasSys1pps = false;
}

TEST_F(OtnTxRemote, RefusedLinesChangeNothing)
{
    const std::string before = [] {
        std::ostringstream text;
        ppParameterManager[0]->Save(text, 0);
        return text.str();
    }();
    const struct {
        const char* line;
        Replies replies;
    } cases[] = {
        // Indexes outside the arrays: 4 x 16 overhead, 127-byte FTFL fields.
        {":TX:OTN:OH 4,0,1;", kFail},
        {":TX:OTN:OH 0,16,1;", kFail},
        {":TX:OTN:OH 4,0?;", kFail},
        {":TX:OTN:OH 0,16?;", kFail},
        {":TX:OTU:FTFL:FOR:USER 127,1;", kFail},
        {":TX:OTU:FTFL:BACK:USER 127,1;", kFail},
        {":TX:OTU:FTFL:FOR:USER 127?;", kFail},
        {":TX:OTU:FTFL:BACK:USER 4294967295?;", kFail},
        // The whole line goes, the good command before the bad one too.
        {":TX:OTN:FEC FALSE;:TX:OTN:OH 0,16,1;", kFail},
        // Control characters other than NUL, and DEL, in a trace text.
        {":TX:OTU:TTI:SAPI \"AB\tC\";", {"Text holds a control character or a double quote", "FAIL"}},
        {":TX:ODU:TTI:DAPI \"\x1b[2J\";", {"Text holds a control character or a double quote", "FAIL"}},
        {":TX:OTU:TTI:USER \"A\x7F\";", {"Text holds a control character or a double quote", "FAIL"}},
        {":TX:OTN:FEC FALSE;:TX:ODU:TTI:USER \"\r\";", {"Text holds a control character or a double quote", "FAIL"}},
        // A bool is TRUE, FALSE, 0 or 1; the clock source has no system 1 pps here.
        {":TX:OTN:SCRAMB 2;", kFail},
        {":TX:OTN:CLK:SRC SYS:1PPS;", kFail},
        {":TX:OTN:CLK:PORT BAL;:TX:OTN:CLK:EXT 1M5;", kFail},
        {":TX:OTN:CLK:OFF 50.5;", kFail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Line(c.line), c.replies);
        otn.engine.Messages();
        std::ostringstream after;
        ppParameterManager[0]->Save(after, 0);
        EXPECT_EQ(after.str(), before);
    }
}

}  // namespace
