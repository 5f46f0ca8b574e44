// The parameter coupler in the engine: its lists sized by the pairs of the
// tables, pairs that agree left unwritten, the high rate copied again after
// the SDH rate and AU type, the pattern settings copied from the receiver
// only out of service, the values of the open transaction copied, and the
// two copy commands over the processor voted with their line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/coupler/Coupler.h"
#include "engine/blocks/coupler/tests/support/CouplerTestSupport.h"
#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Auto.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using couplertest::CCouplerEngine;

// One pair of the tables, both sides of instance 0.
struct SPairOf {
    // The receiver's parameter name from the table, used to label failures for both directions.
    const char* name;
    CParameter* rx;
    CParameter* tx;
};

// Lists the signal pairs in table order, the repeated high rate included; the pattern table is not
// part of it. The pointers belong to the engine now running, so the list is built when needed and
// not kept between tests.
std::vector<SPairOf> Pairs()
{
    std::vector<SPairOf> pairs;
#define COUPLE(Kind, Rx, Tx) pairs.push_back({#Rx, Rx[0], Tx[0]});
#include "engine/blocks/coupler/CouplerPairs.def"
    return pairs;
}

// Leaves the group's transaction as the caller's copy left it, for a look
// inside, then recovers.
class COpenTransaction {
public:
    // The copy writes into group 0 and needs it open. Recovering in the destructor also covers a
    // test that leaves early on a failed ASSERT, and it gives the next round of a loop the
    // committed values to start from.
    COpenTransaction() { ppParameterManager[0]->StartWrite(0); }
    ~COpenTransaction() { ppParameterManager[0]->Recover(0); }
    COpenTransaction(const COpenTransaction&) = delete;
    COpenTransaction& operator=(const COpenTransaction&) = delete;
};

// An auto that, as the generic transmitter's derivations do, changes the
// transmitter's high rate when its input is written.
class CHiRateChanger : public CAuto {
public:
    // The high rate is this auto's output, and registering with the input makes a write of that
    // input run Calculate().
    CHiRateChanger(CParameter* input, int32_t value) : CAuto(ppParamTxPdhHiRate[0]), m_pInput(input), m_nValue(value)
    {
        m_pInput->Register(this);
    }
    // The input outlives this object and would otherwise keep a pointer to a destroyed auto.
    ~CHiRateChanger() override { m_pInput->Unregister(this); }
    void Calculate(uint8_t group) override { ppParamTxPdhHiRate[0]->WriteCalc(m_nValue, group); }

private:
    CParameter* m_pInput;
    int32_t m_nValue;
};

class Coupler : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        // Both sides on the same E1 with the same pattern to start from.
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM30C)) << engine.Generic().Refusal();
        // Two copies are needed: the first takes the receiver's E1 to the transmitter but leaves
        // the pattern alone while the receiver is in service. The second brings the transmitter's
        // pattern back. Each is committed on its own, so afterwards the pairs agree and a test can
        // introduce a single difference.
        ASSERT_TRUE(engine.Write([] { ppParameterCoupler[0]->CopyRxToTx(0); })) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([] { ppParameterCoupler[0]->CopyTxToRx(0); })) << engine.Generic().Refusal();
    }

    CCouplerEngine engine;
};

TEST(CouplerBlock, BothInstancesHoldEveryPairOfTheTablesAndTearDown)
{
    CCouplerEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ppParameterCoupler[i], nullptr);
        const CParamCoupler& coupler = *ppParameterCoupler[i];
        EXPECT_EQ(coupler.getInstance(), i);
        // The enumeration table's 21 rows (the high rate twice), the 4
        // booleans, the 13 channels, the 3 timeslot masks; the pattern group
        // with its ten stored words.
        EXPECT_EQ(coupler.PairCount(CParamCoupler::KIND_ENUM), 21u);
        EXPECT_EQ(coupler.PairCount(CParamCoupler::KIND_BOOL), 4u);
        EXPECT_EQ(coupler.PairCount(CParamCoupler::KIND_UINT8), 13u);
        EXPECT_EQ(coupler.PairCount(CParamCoupler::KIND_UINT32), 3u);
        EXPECT_EQ(coupler.PatternCount(), 14u);
        EXPECT_EQ(coupler.SkippedPairs(), 0);
    }
}

TEST(CouplerBlock, APairWithAMissingSideIsLeftOutAndTheRestOfItsListStillCopied)
{
    ::testing::internal::CaptureStderr();
    // The coupler reports missing sides while it is being constructed, so stderr is captured
    // around the engine's construction alone.
    CCouplerEngine engine(CCouplerEngine::SWithoutSomeTransmitters{});
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(engine.IsReady());
    const CParamCoupler& coupler = *ppParameterCoupler[0];
    // The four low-order channels and the whole pattern group.
    EXPECT_EQ(coupler.SkippedPairs(), 4 + 14);
    // The low-order channels are uint8 pairs, so that list shrinks from 13 to 9 while the
    // enumeration list keeps its 21.
    EXPECT_EQ(coupler.PairCount(CParamCoupler::KIND_UINT8), 13u - 4u);
    EXPECT_EQ(coupler.PatternCount(), 0u);
    EXPECT_EQ(coupler.PairCount(CParamCoupler::KIND_ENUM), 21u);
    EXPECT_NE(reported.find("ppParamTxTu12Chan"), std::string::npos) << reported;
    EXPECT_NE(reported.find("ppParamTxPrbsPatt"), std::string::npos) << reported;

    // The channels after the missing ones are still copied.
    const uint8_t channel = ppParamRx45MChan[0]->Read(0) == 7 ? 9 : 7;
    ASSERT_TRUE(engine.Write([channel] {
        ppParamRx45MChan[0]->Write(channel, 0);
        ppParameterCoupler[0]->CopyRxToTx(0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx45MChan[0]->Read(0), channel);
}

TEST_F(Coupler, PairsThatAgreeAreNotWrittenAndOneThatDiffersIs)
{
    for (bool toTx : {true, false}) {
        SCOPED_TRACE(toTx ? "rx to tx" : "tx to rx");
        // Opened inside the loop so that the first direction's writes are recovered before the
        // second starts; otherwise the framing would already agree and nothing would be copied.
        COpenTransaction transaction;
        // One difference on the source side, written earlier in the transaction.
        CEnumParameter* changed = toTx ? ppParamRx2MFraming[0] : ppParamTx2MFraming[0];
        changed->Write(E1_PCM31C, 0);
        if (toTx)
            ppParameterCoupler[0]->CopyRxToTx(0);
        else
            ppParameterCoupler[0]->CopyTxToRx(0);
        for (const SPairOf& pair : Pairs()) {
            SCOPED_TRACE(pair.name);
            CParameter* destination = toTx ? pair.tx : pair.rx;
            // A direct write is the trace a copy leaves on its destination, even where the value
            // would look the same. It is expected for the framing pair alone; the source side was
            // written by the test itself and is not examined.
            EXPECT_EQ(destination->IsDirectWrite(0),
                      destination == ppParamTx2MFraming[0] || destination == ppParamRx2MFraming[0]);
        }
        EXPECT_EQ((toTx ? ppParamTx2MFraming : ppParamRx2MFraming)[0]->ReadNew(0), E1_PCM31C);
    }
}

TEST_F(Coupler, TheHighRateIsCopiedAgainAfterTheSdhRateAndAuTypeChangedIt)
{
    const struct {
        const char* name;
        CEnumParameter** rx;
        CEnumParameter** tx;
        int32_t value;
    } cases[] = {
        {"SDH rate", ppParamRxSdhRate, ppParamTxSdhRate, SDH_STM4},
        {"AU type", ppParamRxSdhAuType, ppParamTxSdhAuType, AU_TYPE_AU3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // If the transmitter already held the value, its pair would be skipped, the changer would
        // not run and the case would prove nothing.
        ASSERT_NE(c.tx[0]->Read(0), c.value);
        // Declared before the transaction so that it is destroyed after it: the writes are
        // recovered while the auto is still registered, and only then does it leave its input.
        CHiRateChanger changer(c.tx[0], blocktest::values::HI_34M);
        COpenTransaction transaction;
        c.rx[0]->Write(c.value, 0);
        // Both high rates start at 2M, so the first high-rate row writes nothing. The row under
        // test then differs, and its write makes the changer set 34M. The second high-rate row
        // finds 2M against 34M and writes 2M.
        ppParameterCoupler[0]->CopyRxToTx(0);
        EXPECT_EQ(c.tx[0]->ReadNew(0), c.value);
        // The first high-rate pair agreed; the second put back the receiver's.
        EXPECT_EQ(ppParamTxPdhHiRate[0]->ReadNew(0), blocktest::values::HI_2M);
        // The value alone could also mean that it was never changed; the direct write shows that
        // the second row put it back.
        EXPECT_TRUE(ppParamTxPdhHiRate[0]->IsDirectWrite(0));
    }
}

TEST_F(Coupler, TheReceiverGivesItsPatternOnlyOutOfServiceTheTransmitterAlways)
{
    const struct {
        const char* name;
        bool toTx;
        bool outOfService;
        bool copied;
    } cases[] = {
        {"rx to tx in service", true, false, false},
        {"rx to tx out of service", true, true, true},
        {"tx to rx in service", false, false, true},
        {"tx to rx out of service", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COpenTransaction transaction;
        // Left uncommitted on purpose: the copy has to follow the state in the open transaction,
        // not the one from before it.
        ppParamRxPrbsOos[0]->Write(c.outOfService, 0);
        // The source's pattern differs in every member.
        CEnumParameter* patt = c.toTx ? ppParamRxPrbsPatt[0] : ppParamTxPrbsPatt[0];
        CUint32Parameter* dword = c.toTx ? ppParamRxPrbsDword[0] : ppParamTxPrbsDword[0];
        CUint8Parameter* bits = c.toTx ? ppParamRxPrbsDwordBits[0] : ppParamTxPrbsDwordBits[0];
        // Index 2 is the third stored word of instance 0 and stands for the whole run of words,
        // which is copied by a loop of its own.
        CUint32Parameter* word3 = c.toTx ? ppParamRxPrbsDword32[2] : ppParamTxPrbsDword32[2];
        CBoolParameter* invert = c.toTx ? ppParamRxPrbsInvert[0] : ppParamTxPrbsInvert[0];
        patt->Write(PATT_PRBS9, 0);
        dword->Write(0x12345678u, 0);
        bits->Write(17, 0);
        word3->Write(0xCAFEu, 0);
        invert->Write(true, 0);

        CEnumParameter* destPatt = c.toTx ? ppParamTxPrbsPatt[0] : ppParamRxPrbsPatt[0];
        CUint32Parameter* destWord3 = c.toTx ? ppParamTxPrbsDword32[2] : ppParamRxPrbsDword32[2];
        // Taken after the source was written and just before the copy, so any difference found
        // later comes from the copy itself.
        const int32_t pattBefore = destPatt->ReadNew(0);
        const uint32_t word3Before = destWord3->ReadNew(0);
        if (c.toTx)
            ppParameterCoupler[0]->CopyRxToTx(0);
        else
            ppParameterCoupler[0]->CopyTxToRx(0);

        CUint32Parameter* destDword = c.toTx ? ppParamTxPrbsDword[0] : ppParamRxPrbsDword[0];
        CUint8Parameter* destBits = c.toTx ? ppParamTxPrbsDwordBits[0] : ppParamRxPrbsDwordBits[0];
        CBoolParameter* destInvert = c.toTx ? ppParamTxPrbsInvert[0] : ppParamRxPrbsInvert[0];
        if (c.copied) {
            EXPECT_EQ(destPatt->ReadNew(0), PATT_PRBS9);
            EXPECT_EQ(destDword->ReadNew(0), 0x12345678u);
            EXPECT_EQ(destBits->ReadNew(0), 17);
            EXPECT_EQ(destWord3->ReadNew(0), 0xCAFEu);
            EXPECT_TRUE(destInvert->ReadNew(0));
        } else {
            EXPECT_EQ(destPatt->ReadNew(0), pattBefore);
            EXPECT_EQ(destWord3->ReadNew(0), word3Before);
            // Equal values are not enough here, since the pattern is copied without comparing; the
            // missing direct writes show that the pattern list was not walked at all.
            EXPECT_FALSE(destPatt->IsDirectWrite(0));
            EXPECT_FALSE(destDword->IsDirectWrite(0));
            EXPECT_FALSE(destBits->IsDirectWrite(0));
            EXPECT_FALSE(destWord3->IsDirectWrite(0));
            EXPECT_FALSE(destInvert->IsDirectWrite(0));
        }
    }
}

// The copy runs in the same transaction as the framing write, so it has to pick up PCM31 before it
// is committed. Read() afterwards shows the committed values on both sides, where the fixture had
// left PCM30C.
TEST_F(Coupler, TheCopyIsVotedAndExecutedWithTheWritesBeforeIt)
{
    ASSERT_TRUE(engine.Write([] {
        ppParamRx2MFraming[0]->Write(E1_PCM31, 0);
        ppParameterCoupler[0]->CopyRxToTx(0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamTx2MFraming[0]->Read(0), E1_PCM31);
    EXPECT_EQ(ppParamRx2MFraming[0]->Read(0), E1_PCM31);
}

class CouplerRemote : public CRcmdEngineTest<CCouplerEngine> {};

TEST_F(CouplerRemote, TheCopyCommandsJoinTheLineAndFailWithIt)
{
    ASSERT_TRUE(engine.IsReady());
    // The whole line is one transaction, so the copy sees the settings to its left. OOS TRUE has
    // to come before the copy, or PRBS9 would stay with the receiver. An empty reply list means
    // that nothing was refused.
    EXPECT_EQ(
        Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:PDH:2M:FRAM PCM30C;:RX:PRBS:PATT PRBS9;:RX:PRBS:OOS TRUE;:COPY:RX;"),
        Replies{});
    EXPECT_EQ(Line(":TX:PDH:2M:FRAM?;"), Replies{"PCM30C;"});
    EXPECT_EQ(Line(":TX:PRBS:PATT?;"), Replies{"PRBS9;"});

    // A refused write in the same line takes the copy back with it.
    EXPECT_EQ(Line(":TX:PDH:2M:FRAM PCM31;:TX:PRBS:PATT PRBS15;"), Replies{});
    // The refused write stands after the copy, so the copy has already run when the line fails.
    // The two queries that follow must still give the receiver's old values, PCM30C and PRBS9.
    ExpectFailed(Line(":COPY:TX;:RX:PRBS:DWORD:BITS 2;"));
    EXPECT_EQ(Line(":RX:PDH:2M:FRAM?;"), Replies{"PCM30C;"});
    EXPECT_EQ(Line(":RX:PRBS:PATT?;"), Replies{"PRBS9;"});
    // The same copy on its own goes through, which shows that the failure above came from the
    // refused write and not from the copied values.
    EXPECT_EQ(Line(":COPY:TX;"), Replies{});
    EXPECT_EQ(Line(":RX:PDH:2M:FRAM?;"), Replies{"PCM31;"});
    EXPECT_EQ(Line(":RX:PRBS:PATT?;"), Replies{"PRBS15;"});
}

}  // namespace
