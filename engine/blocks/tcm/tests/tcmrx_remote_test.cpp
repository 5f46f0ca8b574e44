// The tandem connection receiver's remote rows: the HP and LP enables set
// and queried by text, refused while a test runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using tcmrxtest::CTcmRxEngine;
using Replies = std::vector<std::string>;

TEST(TcmRxRemote, EnablesBySetAndQuery)
{
    CTcmRxEngine engine;
    const struct {
        const char* line;
        Replies replies;
    } cases[] = {
        {":RX:TCM:HP?;", {"FALSE;"}},
        {":RX:TCM:HP TRUE;", {}},
        {":RX:TCM:HP?;", {"TRUE;"}},
        {":RX:TCM:LP 1;", {}},
        {":RX:TCM:LP?;", {"TRUE;"}},
        // A query reads the value committed at the end of a line.
        {":RX:TCM:LP FALSE;:RX:TCM:LP?;", {"TRUE;"}},
        {":RX:TCM:LP?;", {"FALSE;"}},
        {":RX:TCM:HP 0;", {}},
        {":RX:TCM:HP?;", {"FALSE;"}},
        {":RX:TCM:HP \"ON\";", {"FAIL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Replies replies = engine.Line(c.line);
        // A refused value's own error text comes before the failure.
        if (!replies.empty() && replies.back() == "FAIL")
            replies = {"FAIL"};
        EXPECT_EQ(replies, c.replies);
    }
    EXPECT_FALSE(ppParamRxTcmHpEn[0]->Read(0));
}

TEST(TcmRxRemote, AnEnableLineFailsDuringATestAndSucceedsAfterIt)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Line(":RX:TCM:HP TRUE;"), Replies{});
    engine.StartMeasurement();
    engine.Pass(3);
    ASSERT_TRUE(ppResultTcmHpUneqCnt[0]->IsValid(0));
    EXPECT_EQ(engine.Line(":RX:TCM:LP TRUE;"), Replies{"FAIL"});
    EXPECT_EQ(engine.Generic().Messages(), Replies{"Can't TCM Enable whilst running"});
    EXPECT_EQ(engine.Line(":RX:TCM:LP?;"), Replies{"FALSE;"});
    engine.StopMeasurement();
    EXPECT_EQ(engine.Line(":RX:TCM:LP TRUE;"), Replies{});
    EXPECT_EQ(engine.Line(":RX:TCM:LP?;"), Replies{"TRUE;"});
    EXPECT_FALSE(ppResultTcmHpUneqCnt[0]->IsValid(0)) << "every result invalidated";
}

}  // namespace
