// The DS3 transmitter's FEAC channel over the stand-in: the word of each
// status message and loop command, computed here from the codes in the
// form 0 c5..c0 0 11111111; the register writes of a continuous and of a
// single send; NONE clearing only the on bit; loop-up over loop-down over
// the status message; a fresh start on every change and none when nothing
// changes, as the stand-in's FEAC sender counts them; a parameter reset
// silencing the sender.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/tcarrier/Ds3FeacExec.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds3TxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

namespace {

using namespace ds3txtest;

// The 16-bit FEAC word of a 6-bit code.
uint16_t Word(int code)
{
    return static_cast<uint16_t>((code << 9) | 0xFF);
}

std::string Hex(uint16_t word)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", word);
    return text;
}

std::string Cont(int code, int starts)
{
    return "cont " + Hex(Word(code)) + " " + std::to_string(starts);
}

std::string Single(int code, int starts)
{
    return "single " + Hex(Word(code)) + " " + Hex(Word(27)) + " " + std::to_string(starts);
}

// The eleven status messages with their codes.
const struct {
    int32_t value;
    const char* name;
    int code;
} kMessages[] = {
    {1, "DS3:LOS", 14},       {2, "DS3:OOF", 0},         {3, "DS3:AIS", 22},         {4, "DS3:IDLE", 26},
    {5, "DS3:EQFAIL:SA", 25}, {6, "DS3:EQFAIL:NSA", 15}, {7, "DS1:LOS:MULTI", 21},   {8, "DS1:LOS:SING", 30},
    {9, "DS1:EQFAIL:SA", 5},  {10, "DS1:EQFAIL:NSA", 3}, {11, "COM:EQFAIL:NSA", 29},
};

enum { NIU = 0, LINE = 1 };

class Ds3Feac : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.Ds3Line(DS3_CBIT)) << engine.Generic().Refusal();
    }
    bool Set(CEnumParameter** parameter, int32_t value)
    {
        return engine.Write([&] { parameter[0]->Write(value, 0); });
    }
    bool Set(CBoolParameter** parameter, bool value)
    {
        return engine.Write([&] { parameter[0]->Write(value, 0); });
    }
    std::vector<std::string> FeacWrites(uint64_t mark)
    {
        return engine.Generic().Writes(mark,
                                       {ds3txtest::kFeac, kFeacWord1, kFeacWord1 + 1, kFeacWord2, kFeacWord2 + 1});
    }
    CDs3TxEngine engine;
};

TEST(Ds3FeacWords, WordsAreTheCodeBetweenZerosThenEightOnes)
{
    // T1.107's layout, checked on three messages as the standard lists them.
    EXPECT_EQ(Word(14), 0x1CFF);
    EXPECT_EQ(Word(0), 0x00FF);
    EXPECT_EQ(Word(22), 0x2CFF);
    for (int code = 0; code < 64; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CDs3TxFeacDriver::Word(static_cast<uint8_t>(code)), Word(code));
        EXPECT_EQ(Word(code) & 0x8100, 0) << "a 0 on each side of the code";
    }
    for (const auto& m : kMessages) {
        SCOPED_TRACE(m.name);
        EXPECT_STREQ(ec45MFeac.getValueString(m.value), m.name);
        EXPECT_EQ(CDs3FeacExec::StatusCode(m.value), m.code);
    }
    EXPECT_STREQ(ec45MFeac.getValueString(0), "NONE");
    for (int32_t outside : {0, 12, -1})
        EXPECT_EQ(CDs3FeacExec::StatusCode(outside), -1) << outside;
}

TEST_F(Ds3Feac, EachStatusMessageIsSentContinuously)
{
    EXPECT_EQ(engine.Feac(), "off 0") << "NONE after the bring-up";
    int starts = 0;
    for (const auto& m : kMessages) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(Set(ppParamTx45MFeac, m.value)) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Feac(), Cont(m.code, ++starts));
        EXPECT_EQ(engine.Written16(kFeacWord1), Word(m.code));
        EXPECT_EQ(engine.Written16(kFeacWord2), Word(m.code));
    }
}

TEST_F(Ds3Feac, LoopCommandsAreSentOnceWithTheClosingCode)
{
    const struct {
        const char* name;
        CBoolParameter** loop;
        int32_t type;
        int code;
    } cases[] = {
        {"NIU loop up", ppParamTxDs3InjLoopUp, NIU, 9},
        {"LINE loop up", ppParamTxDs3InjLoopUp, LINE, 7},
        {"NIU loop down", ppParamTxDs3InjLoopDown, NIU, 18},
        {"LINE loop down", ppParamTxDs3InjLoopDown, LINE, 28},
    };
    int starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Set(ppParamTx45MLoopType, c.type)) << engine.Generic().Refusal();
        ASSERT_TRUE(Set(c.loop, true));
        EXPECT_EQ(engine.Feac(), Single(c.code, ++starts));
        ASSERT_TRUE(Set(c.loop, false));
        EXPECT_EQ(engine.Feac(), "off " + std::to_string(starts)) << "NONE again";
    }
    EXPECT_EQ(engine.Written16(kFeacWord2), 0x36FF);
}

TEST_F(Ds3Feac, WritesOfAContinuousAndOfASingleSend)
{
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(Set(ppParamTx45MFeac, 3));  // DS3:AIS, code 22
    // Off (the continuous bit as it was), both words low byte first, continuous, on.
    EXPECT_EQ(FeacWrites(mark), (std::vector<std::string>{"W 0DB2 00", "W 0DB3 FF", "W 0DB4 2C", "W 0DB5 FF",
                                                          "W 0DB6 2C", "W 0DB2 02", "W 0DB2 03"}));
    mark = engine.Generic().Mark();
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopUp, true));  // NIU, code 9
    EXPECT_EQ(FeacWrites(mark), (std::vector<std::string>{"W 0DB2 02", "W 0DB3 FF", "W 0DB4 12", "W 0DB5 FF",
                                                          "W 0DB6 36", "W 0DB2 00", "W 0DB2 01"}));
    // NONE clears the on bit alone; the words stay.
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopUp, false));
    mark = engine.Generic().Mark();
    ASSERT_TRUE(Set(ppParamTx45MFeac, 0));
    EXPECT_EQ(FeacWrites(mark), (std::vector<std::string>{"W 0DB2 02"}));
    EXPECT_EQ(engine.Written16(kFeacWord1), Word(22));
    EXPECT_EQ(engine.Feac(), "off 3");
}

TEST_F(Ds3Feac, LoopUpOverLoopDownOverTheStatusMessage)
{
    ASSERT_TRUE(Set(ppParamTx45MFeac, 2));  // DS3:OOF, code 0: a message, not silence
    EXPECT_EQ(engine.Feac(), Cont(0, 1));
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopDown, true));
    EXPECT_EQ(engine.Feac(), Single(18, 2));
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopUp, true));
    EXPECT_EQ(engine.Feac(), Single(9, 3)) << "both set: loop up";
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopUp, false));
    EXPECT_EQ(engine.Feac(), Single(18, 4)) << "loop down again, sent afresh";
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopDown, false));
    EXPECT_EQ(engine.Feac(), Cont(0, 5)) << "the status word back";
}

TEST_F(Ds3Feac, EveryChangeStartsAfreshAndNoChangeSendsNothing)
{
    ASSERT_TRUE(Set(ppParamTx45MFeac, 1));  // DS3:LOS, code 14
    EXPECT_EQ(engine.Feac(), Cont(14, 1));
    // The same message again changes nothing: the executable does not run.
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(Set(ppParamTx45MFeac, 1));
    EXPECT_EQ(FeacWrites(mark), std::vector<std::string>{});
    EXPECT_EQ(engine.Feac(), Cont(14, 1));
    // Loop up with NIU, then the loop type changed while it lasts.
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopUp, true));
    EXPECT_EQ(engine.Feac(), Single(9, 2));
    ASSERT_TRUE(Set(ppParamTx45MLoopType, LINE));
    EXPECT_EQ(engine.Feac(), Single(7, 3));
    // A loop type changed without a loop command resends the status word.
    ASSERT_TRUE(Set(ppParamTxDs3InjLoopUp, false));
    EXPECT_EQ(engine.Feac(), Cont(14, 4));
    ASSERT_TRUE(Set(ppParamTx45MLoopType, NIU));
    EXPECT_EQ(engine.Feac(), Cont(14, 5));
    // Another message starts afresh.
    ASSERT_TRUE(Set(ppParamTx45MFeac, 11));
    EXPECT_EQ(engine.Feac(), Cont(29, 6));
}

TEST_F(Ds3Feac, AParameterResetSwitchesTheSenderOff)
{
    const struct {
        const char* name;
        CEnumParameter** message;
        CBoolParameter** loop;
        std::string sending;
    } cases[] = {
        {"a status message", ppParamTx45MFeac, nullptr, Cont(22, 1)},  // DS3:AIS
        {"a loop command", nullptr, ppParamTxDs3InjLoopUp, Single(9, 2)},
        {"both", ppParamTx45MFeac, ppParamTxDs3InjLoopDown, Single(18, 4)},
    };
    int starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Ds3Line(DS3_CBIT)) << engine.Generic().Refusal();
        if (c.message != nullptr) {
            ASSERT_TRUE(Set(c.message, 3));
            ++starts;
        }
        if (c.loop != nullptr) {
            ASSERT_TRUE(Set(c.loop, true));
            ++starts;
        }
        ASSERT_EQ(engine.Feac(), c.sending);
        ppParameterManager[0]->Reset(0);
        EXPECT_EQ(ppParamTx45MFeac[0]->Read(0), 0);
        EXPECT_EQ(engine.Written(ds3txtest::kFeac) & 0x01, 0) << "the on bit";
        EXPECT_EQ(engine.Feac(), "off " + std::to_string(starts)) << "silenced, not started afresh";
    }
}

TEST_F(Ds3Feac, FeacAndLoopTypeApplyUnderCBitOnly)
{
    EXPECT_TRUE(ppParamTx45MCBit[0]->Read(0));
    EXPECT_TRUE(ppParamTxDs3InjLoopValid[0]->Read(0)) << "a C-bit DS3 line";
    ASSERT_TRUE(engine.Write([] { ppParamTx45MFraming[0]->Write(DS3_M13, 0); }));
    EXPECT_FALSE(ppParamTx45MCBit[0]->Read(0));
    EXPECT_FALSE(ppParamTxDs3InjLoopValid[0]->Read(0));
    EXPECT_FALSE(ppParamTx45MFeac[0]->IsValid(0));
    EXPECT_FALSE(ppParamTx45MLoopType[0]->IsValid(0));
}

}  // namespace
