// The tandem connection receiver's settings: the configuration lines of a
// fresh instance, the derived flags of each layer and level, a structure
// change moving the high-order flag, the status bytes of the transmitted
// OTN overhead, the enables frozen while a test runs, and both instances
// built and torn down.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultManager.h"

namespace {

using namespace blocktest::values;
using tcmrxtest::At;
using tcmrxtest::CTcmRxEngine;

// A configuration line's values: ",<byte>" for each byte.
std::string Numbers(const std::string& bytes)
{
    std::string line;
    for (char c : bytes)
        line += "," + std::to_string(static_cast<unsigned char>(c));
    return line;
}

std::string Refused(CTcmRxEngine& engine, const std::function<void()>& write)
{
    if (engine.Write(write))
        return "(accepted)";
    const std::vector<std::string> messages = engine.Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

TEST(TcmRxParams, FreshOtnLineHoldsTheDefaultsOfEveryLevel)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::TcmRx), std::vector<std::string>{})
        << "nothing applies on a fresh PDH line";
    ASSERT_TRUE(engine.ReceiveOtu1()) << engine.Generic().Refusal();

    std::vector<std::string> expected;
    for (int level = 1; level <= 6; ++level) {
        const std::string key = "RX:TCM:OTN" + std::to_string(level);
        expected.push_back("BoolParam " + key + " V U 0");
        expected.push_back("BoolParam " + key + ":TIM V U 0");
        expected.push_back("Uint8ArrayParam " + key + ":TTI:SAPI V U 15" + Numbers("QUOR SAPI TRACE"));
        expected.push_back("Uint8ArrayParam " + key + ":TTI:DAPI V U 15" + Numbers("QUOR DAPI TRACE"));
        expected.push_back("Uint8ArrayParam " + key + ":TTI:USER V U 32" +
                           Numbers(std::string("OPERATION BYTES FOR USER DEFINE") + '\0'));
    }
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::TcmRx), expected);

    // The saved lines load back to the same values.
    std::ostringstream saved;
    ppParameterManager[0]->Save(saved, 0);
    ASSERT_TRUE(engine.Write([] { ppParamRxOtuTcmTtiSapi[At(0, 5)]->Write(0, 'X', 0); }));
    std::istringstream in(saved.str());
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true));
    EXPECT_EQ(ppParamRxOtuTcmTtiSapi[At(0, 5)]->Read(0, 0), 'Q');
}

// Each derived flag over its two inputs, written directly.
TEST(TcmRxAutos, DerivedFlagsAreBothInputs)
{
    struct SRow {
        const char* name;
        std::function<CBoolParameter*()> enable, structure, flag;
    };
    const auto slot = [](CBoolParameter** array, int index = 0) { return [array, index] { return array[index]; }; };
    const std::vector<SRow> rows = {
        {"HP VC-4-16c", slot(ppParamRxTcmHpEn), slot(ppParamRxSdhVc16c), slot(ppParamRxTcmHpVc16cEn)},
        {"HP VC-4-4c", slot(ppParamRxTcmHpEn), slot(ppParamRxSdhVc4c), slot(ppParamRxTcmHpVc4cEn)},
        {"HP VC-4", slot(ppParamRxTcmHpEn), slot(ppParamRxSdhVc4Hp), slot(ppParamRxTcmHpVc4En)},
        {"HP AU-3", slot(ppParamRxTcmHpEn), slot(ppParamRxSdhAu3), slot(ppParamRxTcmHpVc3En)},
        {"LP TU-3", slot(ppParamRxTcmLpEn), slot(ppParamRxSdhTu3), slot(ppParamRxTcmLpVc3En)},
        {"LP TU-12", slot(ppParamRxTcmLpEn), slot(ppParamRxSdhTu12), slot(ppParamRxTcmLpVc12En)},
        {"LP TU-11", slot(ppParamRxTcmLpEn), slot(ppParamRxSdhTu11), slot(ppParamRxTcmLpVc11En)},
        {"OTN2 on the line", slot(ppParamRxTcmOtnEn, 1), slot(ppParamRxOtnLine), slot(ppParamRxTcmOtnOn, 1)},
        {"OTN2 at OTU-1", slot(ppParamRxTcmOtnEn, 1), slot(ppParamRxOtnOtu1), slot(ppParamRxTcmOtnOtu1On, 1)},
        {"OTN5 TIM", slot(ppParamRxOtnTcmTim, 4), slot(ppParamRxTcmOtnOn, 4), slot(ppParamRxOtuTcmTimEn, 4)},
        {"OTN5 TIM at OTU-1", slot(ppParamRxOtuTcmTimEn, 4), slot(ppParamRxOtnOtu1), slot(ppParamRxOtuTcmTimEnOtu1, 4)},
    };
    CTcmRxEngine engine;
    for (const SRow& row : rows) {
        for (int inputs = 0; inputs < 4; ++inputs) {
            const bool enable = (inputs & 1) != 0, structure = (inputs & 2) != 0;
            SCOPED_TRACE(std::string(row.name) + (enable ? ", enabled" : ", disabled") +
                         (structure ? ", structure" : ", no structure"));
            ASSERT_TRUE(engine.Write([&] {
                row.enable()->Write(enable, 0);
                row.structure()->Write(structure, 0);
            }));
            EXPECT_EQ(row.flag()->Read(0), enable && structure);
        }
    }
}

TEST(TcmRxAutos, LevelFlagsFollowTheLineAndTheirOwnSwitches)
{
    CTcmRxEngine engine;
    // Level 5's TIM without its enable, on an OTN line: nothing.
    ASSERT_TRUE(engine.ReceiveOtu1());
    ASSERT_TRUE(engine.Write([] { ppParamRxOtnTcmTim[At(0, 4)]->Write(true, 0); }));
    EXPECT_FALSE(ppParamRxOtuTcmTimEn[At(0, 4)]->Read(0));
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmOtnEn[At(0, 4)]->Write(true, 0); }));
    EXPECT_TRUE(ppParamRxTcmOtnOn[At(0, 4)]->Read(0));
    EXPECT_TRUE(ppParamRxTcmOtnOtu1On[At(0, 4)]->Read(0));
    EXPECT_TRUE(ppParamRxOtuTcmTimEnOtu1[At(0, 4)]->Read(0));
    EXPECT_FALSE(ppParamRxTcmOtnOn[At(0, 3)]->Read(0)) << "level 4 is off";
    // An SDH line: the level stays enabled but invalid, its flags drop.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamRxTcmOtnEn[At(0, 4)]->Read(0));
    EXPECT_FALSE(ppParamRxOtnLine[0]->Read(0));
    EXPECT_FALSE(ppParamRxTcmOtnOn[At(0, 4)]->Read(0));
    EXPECT_FALSE(ppParamRxTcmOtnOtu1On[At(0, 4)]->Read(0));
    EXPECT_FALSE(ppParamRxOtuTcmTimEn[At(0, 4)]->Read(0));
    EXPECT_FALSE(ppParamRxOtuTcmTimEnOtu1[At(0, 4)]->Read(0));
}

TEST(TcmRxAutos, AStructureChangeMovesTheHighOrderFlagInOneTransaction)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM4, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmHpEn[0]->Write(true, 0); }));
    EXPECT_TRUE(ppParamRxTcmHpVc4En[0]->Read(0));
    EXPECT_FALSE(ppParamRxTcmHpVc4cEn[0]->Read(0));
    EXPECT_EQ(Refused(engine, [] { ppParamRxSdhVcType[0]->Write(VC4_4C, 0); }), "(accepted)");
    EXPECT_TRUE(ppParamRxTcmHpEn[0]->Read(0));
    EXPECT_FALSE(ppParamRxTcmHpVc4En[0]->Read(0));
    EXPECT_TRUE(ppParamRxTcmHpVc4cEn[0]->Read(0));
    // A PDH signal: the enable is kept, every high-order flag drops.
    ASSERT_TRUE(engine.Write([] { ppParamRxLine[0]->Write(PDH, 0); }));
    EXPECT_TRUE(ppParamRxTcmHpEn[0]->Read(0));
    for (CBoolParameter** flag :
         {ppParamRxTcmHpVc16cEn, ppParamRxTcmHpVc4cEn, ppParamRxTcmHpVc4En, ppParamRxTcmHpVc3En})
        EXPECT_FALSE(flag[0]->Read(0));
}

// The third byte of each level's overhead field (G.709): TCM6 in row 1 at
// column 6, then every three columns down to TCM1 in row 2 at column 8.
struct SStatus {
    int level;
    uint32_t row, column;
};
const SStatus kStatus[] = {{6, 1, 6}, {5, 1, 9}, {4, 1, 12}, {3, 2, 2}, {2, 2, 5}, {1, 2, 8}};

std::vector<int> StatusBytes()
{
    std::vector<int> bytes;
    for (const SStatus& s : kStatus)
        bytes.push_back(ppParamTxOtnOh[0]->Read(s.row, s.column, 0));
    return bytes;
}

TEST(TcmRxAutos, LevelEnablesWriteTheTransmittedStatusBytes)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.ReceiveOtu1());
    EXPECT_EQ(StatusBytes(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    for (const SStatus& on : kStatus) {
        SCOPED_TRACE("level " + std::to_string(on.level));
        ASSERT_TRUE(engine.Write([&] { ppParamRxTcmOtnEn[At(0, on.level - 1)]->Write(true, 0); }));
        std::vector<int> expected;
        for (const SStatus& s : kStatus)
            expected.push_back(s.level == on.level ? 1 : 0);
        EXPECT_EQ(StatusBytes(), expected);
        ASSERT_TRUE(engine.Write([&] { ppParamRxTcmOtnEn[At(0, on.level - 1)]->Write(false, 0); }));
        EXPECT_EQ(StatusBytes(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    }
    // A direct write of the overhead in the same transaction stands, after
    // the enable's recalculation or before it (then the auto does not run).
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmOtnEn[At(0, 0)]->Write(true, 0); }));
    ASSERT_TRUE(engine.Write([] {
        ppParamRxTcmOtnEn[At(0, 2)]->Write(true, 0);
        ppParamTxOtnOh[0]->Write(2, 2, 7, 0);
    }));
    EXPECT_EQ(StatusBytes(), (std::vector<int>{0, 0, 0, 7, 0, 1}));
    ASSERT_TRUE(engine.Write([] {
        ppParamTxOtnOh[0]->Write(0, 0, 0x55, 0);
        ppParamRxTcmOtnEn[At(0, 3)]->Write(true, 0);
    }));
    EXPECT_EQ(ppParamTxOtnOh[0]->Read(0, 0, 0), 0x55);
    EXPECT_EQ(StatusBytes(), (std::vector<int>{0, 0, 0, 7, 0, 1}));
}

// The lines of a results text.
std::vector<std::string> ResultLines()
{
    std::ostringstream text;
    ppResultManager[0]->Save(text, 0);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(TcmRxRules, EnablesAreFrozenWhileATestRunsAndInvalidateEveryResultAfter)
{
    const struct {
        const char* name;
        CBoolParameter** enable;
        int index;
    } cases[] = {
        {"HP", ppParamRxTcmHpEn, 0},    {"LP", ppParamRxTcmLpEn, 0},    {"OTN1", ppParamRxTcmOtnEn, 0},
        {"OTN2", ppParamRxTcmOtnEn, 1}, {"OTN3", ppParamRxTcmOtnEn, 2}, {"OTN4", ppParamRxTcmOtnEn, 3},
        {"OTN5", ppParamRxTcmOtnEn, 4}, {"OTN6", ppParamRxTcmOtnEn, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTcmRxEngine engine;
        ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
        const bool hpOn = c.enable != ppParamRxTcmHpEn;
        ASSERT_TRUE(engine.Write([hpOn] { ppParamRxTcmHpEn[0]->Write(hpOn, 0); }));
        engine.StartMeasurement();
        ASSERT_TRUE(ppParamMeasure[0]->Read(0));
        CBoolParameter* const enable = c.enable[c.index];
        EXPECT_EQ(Refused(engine, [&] { enable->Write(true, 0); }), "Can't TCM Enable whilst running");
        EXPECT_FALSE(enable->Read(0));
        EXPECT_EQ(Refused(engine, [&] { enable->Write(false, 0); }), "(accepted)") << "no change";
        // The TIM switches and expected traces may change.
        EXPECT_EQ(Refused(engine, [] { ppParamRxOtnTcmTim[At(0, 0)]->Write(true, 0); }), "(accepted)");
        EXPECT_EQ(Refused(engine, [] { ppParamRxOtuTcmTtiSapi[At(0, 0)]->Write(0, 'Z', 0); }), "(accepted)");
        engine.Pass(12);
        engine.StopMeasurement();
        const size_t framed = 2;  // the start and end lines
        ASSERT_GT(ResultLines().size(), framed) << "the test left results";
        EXPECT_EQ(Refused(engine, [&] { enable->Write(true, 0); }), "(accepted)");
        EXPECT_TRUE(enable->Read(0));
        EXPECT_EQ(ResultLines().size(), framed) << "every result of the instance invalid";
    }
}

TEST(TcmRxBuild, TwoInstancesBuildAndTearDown)
{
    CTcmRxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    // Level 6 of instance 1 at entry 11 of every per-level array.
    ASSERT_NE(ppResultTcmOtnTtiUser[11], nullptr);
    EXPECT_EQ(ppResultManager[1]->FindResult("TCM:OTN6:TTI:USER"), ppResultTcmOtnTtiUser[11]);
    EXPECT_EQ(ppResultTcmOtnTtiUser[11]->getSize(), 32u);
    EXPECT_EQ(std::string(ppParamRxTcmOtnEn[11]->getName()), "RX:TCM:OTN6");
    EXPECT_NE(ppAlarmResultTcmOtnTim[11], nullptr);
    EXPECT_NE(ppSampleOtu1TcmTtiUser[11], nullptr);
    EXPECT_NE(ppAlarmResultTcmLpOdi[1], nullptr);
    // The second instance's flags are its own.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmHpEn[0]->Write(true, 0); }));
    EXPECT_TRUE(ppParamRxTcmHpVc4En[0]->Read(0));
    EXPECT_FALSE(ppParamRxTcmHpVc4En[1]->Read(0));
}

}  // namespace
