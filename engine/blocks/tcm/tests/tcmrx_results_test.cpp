// The tandem connection receiver's results: the 264 keys of an instance as
// the key rules give them, the collector finding a key written in lower
// case, clearing the history, and what the results text holds.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"

namespace {

using namespace blocktest::values;
using tcmrxtest::At;
using tcmrxtest::CTcmRxEngine;

// "TCM:<layer>:<kind>:<form>" for every layer, kind and form.
std::vector<std::string> ExpectedKeys()
{
    const std::vector<std::string> alarmForms = {"CUR", "HIST", "CNT"};
    const std::vector<std::string> errorForms = {"CUR", "HIST", "CNT", "RATE"};
    std::vector<std::string> keys;
    const auto add = [&](const std::string& layer, const std::vector<std::string>& kinds,
                         const std::vector<std::string>& forms) {
        for (const std::string& kind : kinds)
            for (const std::string& form : forms)
                keys.push_back("TCM:" + layer + ":" + kind + ":" + form);
    };
    for (const std::string layer : {"HP", "LP"}) {
        add(layer, {"UNEQ", "LTC", "AIS", "RDI", "ODI"}, alarmForms);
        add(layer, {"IEC", "REI", "OEI"}, errorForms);
    }
    for (int level = 1; level <= 6; ++level) {
        const std::string layer = "OTN" + std::to_string(level);
        add(layer, {"LTC", "AIS", "OCI", "LCK", "BDI", "BIAE", "IAE", "TIM"}, alarmForms);
        add(layer, {"BIP8", "BEI"}, errorForms);
        add(layer, {"TTI"}, {"SAPI", "DAPI", "USER"});
    }
    return keys;
}

// The results registered with the blocks the receiver stands on, and it.
size_t RegisteredResults(bool withTcm)
{
    std::vector<SBlock> blocks = {BLOCK_OF(GenTx), BLOCK_OF(OtnRx),   BLOCK_OF(OtnTx),
                                  BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx)};
    if (withTcm)
        blocks.push_back(BLOCK_OF(TcmRx));
    blocktest::CBlockEngine engine(1, 0, false, blocks);
    return ppResultManager[0]->getResultCount();
}

TEST(TcmRxResults, EveryInstanceHas264DistinctKeysByTheRules)
{
    const std::vector<std::string> keys = ExpectedKeys();
    ASSERT_EQ(keys.size(), 264u);
    ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 264u);
    CTcmRxEngine engine(2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("instance " + std::to_string(i));
        std::set<CResult*> found;
        for (const std::string& key : keys) {
            CResult* result = ppResultManager[i]->FindResult(key.c_str());
            EXPECT_NE(result, nullptr) << key;
            found.insert(result);
        }
        EXPECT_EQ(found.size(), 264u);
    }
    // A few by their arrays.
    EXPECT_EQ(ppResultManager[0]->FindResult("TCM:HP:UNEQ:CUR"), ppResultTcmHpUneqCur[0]);
    EXPECT_EQ(ppResultManager[0]->FindResult("TCM:LP:OEI:CNT"), ppResultTcmLpOeiErr[0]);
    EXPECT_EQ(ppResultManager[0]->FindResult("TCM:LP:OEI:RATE"), ppResultTcmLpOeiErrRate[0]);
    EXPECT_EQ(ppResultManager[0]->FindResult("TCM:OTN4:BIAE:HIST"), ppResultTcmOtnBiaeHist[At(0, 3)]);
    EXPECT_EQ(ppResultManager[1]->FindResult("TCM:OTN6:BIP8:CNT"), ppResultTcmOtnBip8Err[At(1, 5)]);
    EXPECT_FALSE(ppResultTcmOtnTtiSapi[At(0, 1)]->IsValid(0)) << "no trace copied yet";
}

TEST(TcmRxResults, TheBlockAddsExactlyItsResults)
{
    EXPECT_EQ(RegisteredResults(true) - RegisteredResults(false), 264u);
}

TEST(TcmRxResults, TheCollectorFindsAKeyWrittenInLowerCase)
{
    CTcmRxEngine engine;
    ppResultTcmHpUneqCnt[0]->Write(3, 0);
    ppResultTcmLpUneqCnt[0]->Write(7, 0);
    EXPECT_EQ(engine.Line(":RX:RESULT:ADD \"tcm:lp:uneq:cnt\";"), std::vector<std::string>{});
    EXPECT_EQ(engine.Line(":RX:RESULT?;"), (std::vector<std::string>{"TCM:LP:UNEQ:CNT,7;"}));
}

TEST(TcmRxResults, ClearingTheHistoryInvalidatesHistoryOnly)
{
    CTcmRxEngine engine;
    for (int k = 0; k < 6; ++k) {
        ppResultTcmOtnOciHist[At(0, k)]->Write(true, 0);
        ppResultTcmOtnOciCur[At(0, k)]->Write(true, 0);
        ppResultTcmOtnOciCnt[At(0, k)]->Write(2, 0);
    }
    ppResultManager[0]->ClearHistory(0);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        EXPECT_FALSE(ppResultTcmOtnOciHist[At(0, k)]->IsValid(0));
        EXPECT_TRUE(ppResultTcmOtnOciCur[At(0, k)]->IsValid(0));
        EXPECT_TRUE(ppResultTcmOtnOciCur[At(0, k)]->Read(0));
        EXPECT_TRUE(ppResultTcmOtnOciCnt[At(0, k)]->IsValid(0));
    }
}

// The keys of the block's lines in the results text.
std::set<std::string> SavedTcmKeys()
{
    std::ostringstream text;
    ppResultManager[0]->Save(text, 0);
    std::set<std::string> keys;
    std::istringstream in(text.str());
    for (std::string word; in >> word;) {
        if (word.rfind("TCM:", 0) == 0)
            keys.insert(word);
    }
    return keys;
}

TEST(TcmRxResults, TheResultsTextHoldsOnlyValidCountsAndRates)
{
    CTcmRxEngine engine;
    // Both path layers of a VC-12 in an AU-4, through a test's first second.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParamRxTcmHpEn[0]->Write(true, 0);
        ppParamRxTcmLpEn[0]->Write(true, 0);
    }));
    engine.StartMeasurement();
    engine.Pass(12);
    engine.StopMeasurement();
    ASSERT_TRUE(ppResultTcmHpUneqCur[0]->IsValid(0));
    ASSERT_TRUE(ppResultTcmLpIecHist[0]->IsValid(0));
    std::set<std::string> expected;
    for (const std::string layer : {"HP", "LP"}) {
        for (const std::string kind : {"UNEQ", "LTC", "AIS", "RDI", "ODI"})
            expected.insert("TCM:" + layer + ":" + kind + ":CNT");
        for (const std::string kind : {"IEC", "REI", "OEI"}) {
            expected.insert("TCM:" + layer + ":" + kind + ":CNT");
            expected.insert("TCM:" + layer + ":" + kind + ":RATE");
        }
    }
    EXPECT_EQ(SavedTcmKeys(), expected);
    // The levels' counts hold no value on this line: none is saved.
    ppResultTcmOtnLtcCur[At(0, 0)]->Write(true, 0);
    ppResultTcmOtnTtiSapi[At(0, 0)]->Write(0, 'A', 0);
    EXPECT_EQ(SavedTcmKeys(), expected);
}

}  // namespace
