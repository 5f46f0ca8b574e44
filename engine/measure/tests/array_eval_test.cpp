// Byte-array copies on real captures of the USB server stand-in, run by the
// manual tick driver: inhibited passes, channel selection over one shared
// channel parameter, the 0/1 view and the copy limited to a running test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ArrayEval.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::kRxBase;

const uint32_t kInhibit = 0x18;    // bit 0: the inhibiting alarm
const uint32_t kCapture1 = 0x100;  // channel 1's capture
const uint32_t kCapture2 = 0x200;  // channel 2's
const uint32_t kBytes = 9;

// Counts the passes that sampled it.
class CCountedArraySample : public CUint8ArraySample {
public:
    using CUint8ArraySample::CUint8ArraySample;
    void Sample() override
    {
        ++m_nSampled;
        CUint8ArraySample::Sample();
    }
    uint32_t m_nSampled = 0;
};

class ArrayEvalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.IsReady());
        params.Reset(0);
    }

    void poke(uint32_t offset, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(rig.Server().Module().SetRead(kRxBase + offset, bytes));
    }

    void tick(bool inhibit)
    {
        poke(kInhibit, {static_cast<uint8_t>(inhibit ? 1 : 0)});
        rig.Pass();
    }

    static std::vector<uint8_t> bytes(const CUint8ArrayResult& r)
    {
        std::vector<uint8_t> out;
        for (uint32_t i = 0; i < r.getSize(); ++i)
            out.push_back(r.Read(i, 0));
        return out;
    }

    static bool registeredOn(const CParameter& p, const CExecutable* exe)
    {
        for (const CExecutable* e : p.getExeList())
            if (e == exe)
                return true;
        return false;
    }

    CManualTick rig;
    CErrorLogger logger;
    CParamManager params{nullptr, &logger};
    CBoolParameter enable{&params, "OH:ON", nullptr, false};
    CUint8Parameter channel{&params, "OH:CHAN", nullptr, 1, 4, 1};

    CROPort8 inhibitPort{&rig.Rx(), kInhibit};
    CRWPort8Array capture1Port{&rig.Rx(), kCapture1, kBytes};
    CRWPort8Array capture2Port{&rig.Rx(), kCapture2, kBytes};
    CBoolUint8Sample inhibitSample{&rig.Samples(), &inhibitPort, 0x01, 0x01};
    CCountedArraySample capture1{&rig.Samples(), &capture1Port, kBytes};
    CCountedArraySample capture2{&rig.Samples(), &capture2Port, kBytes};

    CAlarmResult* none[1] = {nullptr};
    CAlarmResult alarm{&rig.Alarms(), none};
    CBoolAlarmEval alarmEval{&rig.Alarms(), &alarm, &inhibitSample, nullptr};
    CAlarmResult* inhibitList[2] = {&alarm, nullptr};

    CUint8ArrayResult result1{nullptr, "POH:1", kBytes, false};
    CUint8ArrayResult result2{nullptr, "POH:2", kBytes, false};
};

const std::vector<uint8_t> kFirstBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
const std::vector<uint8_t> kSecondBytes = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8};

TEST_F(ArrayEvalTest, InhibitedPassInvalidatesAndTheNextCopiesThatTicksBytes)
{
    CContUint8ArrayEval eval(&rig.Evaluations(), inhibitList, &result1, &capture1, kBytes, nullptr);
    EXPECT_TRUE(eval.IsEnabled()) << "on at once without a parameter";
    EXPECT_FALSE(result1.IsValid(0));

    poke(kCapture1, kFirstBytes);
    tick(false);
    EXPECT_TRUE(result1.IsValid(0));
    EXPECT_EQ(bytes(result1), kFirstBytes);

    poke(kCapture1, kSecondBytes);
    tick(true);
    EXPECT_FALSE(result1.IsValid(0)) << "on the same tick";
    EXPECT_EQ(bytes(result1), kFirstBytes) << "the last bytes stay";
    tick(true);
    EXPECT_FALSE(result1.IsValid(0));

    std::vector<uint8_t> third = kSecondBytes;
    third[8] = 0x55;
    poke(kCapture1, third);
    tick(false);
    EXPECT_TRUE(result1.IsValid(0));
    EXPECT_EQ(bytes(result1), third);
}

TEST_F(ArrayEvalTest, CopiesOnlyTheByteCount)
{
    CUint8ArrayResult none0{nullptr, "NONE", kBytes, false};
    CUint8ArrayResult four{nullptr, "FOUR", kBytes, false};
    CContUint8ArrayEval zero(&rig.Evaluations(), inhibitList, &none0, &capture1, 0, nullptr);
    CContUint8ArrayEval part(&rig.Evaluations(), inhibitList, &four, &capture1, 4, nullptr);
    poke(kCapture1, kFirstBytes);
    rig.Passes(3);
    EXPECT_FALSE(none0.IsValid(0)) << "a byte count of 0 never validates";
    EXPECT_EQ(bytes(none0), std::vector<uint8_t>(kBytes, 0));
    EXPECT_TRUE(four.IsValid(0));
    EXPECT_EQ(bytes(four), (std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0, 0}));
}

TEST_F(ArrayEvalTest, ChannelDataTurnsBytesIntoFlags)
{
    CContChannelDataArrayEval eval(&rig.Evaluations(), inhibitList, &result1, &capture1, 4, nullptr);
    poke(kCapture1, {0x00, 0x01, 0xFF, 0x80});
    tick(false);
    EXPECT_EQ(bytes(result1), (std::vector<uint8_t>{0, 1, 1, 1, 0, 0, 0, 0, 0}));
    tick(true);
    EXPECT_FALSE(result1.IsValid(0));
}

// One evaluation per channel over the shared viewed-channel parameter: only
// the viewed channel's capture is read and copied.
TEST_F(ArrayEvalTest, SwitchingTheViewedChannel)
{
    CContUint8ChanArrayEval eval1(&rig.Evaluations(), inhibitList, &result1, &capture1, kBytes, &enable, &channel, 1);
    CContUint8ChanArrayEval eval2(&rig.Evaluations(), inhibitList, &result2, &capture2, kBytes, &enable, &channel, 2);
    EXPECT_TRUE(registeredOn(enable, &eval1));
    EXPECT_TRUE(registeredOn(channel, &eval1));
    poke(kCapture1, kFirstBytes);
    poke(kCapture2, kSecondBytes);

    // Enable false: channel changes change nothing.
    ASSERT_TRUE(Commit(&channel, static_cast<uint8_t>(2)));
    ASSERT_TRUE(Commit(&channel, static_cast<uint8_t>(1)));
    EXPECT_FALSE(eval1.IsEnabled());
    EXPECT_FALSE(eval2.IsEnabled());
    tick(false);
    EXPECT_EQ(capture1.m_nSampled + capture2.m_nSampled, 0u);

    ASSERT_TRUE(Commit(&enable, true));
    EXPECT_TRUE(eval1.IsEnabled());
    EXPECT_FALSE(eval2.IsEnabled());
    tick(false);
    EXPECT_TRUE(result1.IsValid(0));
    EXPECT_EQ(bytes(result1), kFirstBytes);
    EXPECT_FALSE(result2.IsValid(0));

    ASSERT_TRUE(Commit(&channel, static_cast<uint8_t>(2)));
    EXPECT_FALSE(eval1.IsEnabled());
    EXPECT_TRUE(eval2.IsEnabled());
    EXPECT_FALSE(result1.IsValid(0)) << "switched away: no value";
    EXPECT_EQ(bytes(result1), kFirstBytes) << "but its bytes stay";
    EXPECT_FALSE(result2.IsValid(0)) << "invalid until its first copy";
    const uint32_t sampled1 = capture1.m_nSampled;
    tick(false);
    EXPECT_TRUE(result2.IsValid(0));
    EXPECT_EQ(bytes(result2), kSecondBytes);
    EXPECT_EQ(capture1.m_nSampled, sampled1) << "the first capture is no longer read";
    EXPECT_EQ(capture2.m_nSampled, 1u);

    // A channel nobody builds: both off.
    ASSERT_TRUE(Commit(&channel, static_cast<uint8_t>(3)));
    EXPECT_FALSE(eval1.IsEnabled());
    EXPECT_FALSE(eval2.IsEnabled());
    EXPECT_FALSE(result2.IsValid(0));

    // Switching off with the channel back on 1 keeps both off, and turning
    // it on again takes the channel as it is then.
    ASSERT_TRUE(Commit(&enable, false));
    ASSERT_TRUE(Commit(&channel, static_cast<uint8_t>(1)));
    EXPECT_FALSE(eval1.IsEnabled());
    ASSERT_TRUE(Commit(&enable, true));
    EXPECT_TRUE(eval1.IsEnabled());
    EXPECT_FALSE(eval2.IsEnabled());
}

TEST_F(ArrayEvalTest, DestructionLeavesPassSampleAndParameters)
{
    {
        CContUint8ChanArrayEval eval(&rig.Evaluations(), inhibitList, &result1, &capture1, kBytes, &enable, &channel,
                                     1);
        ASSERT_TRUE(Commit(&enable, true));
        tick(false);
        EXPECT_EQ(capture1.m_nSampled, 1u);
    }
    EXPECT_TRUE(enable.getExeList().empty());
    EXPECT_TRUE(channel.getExeList().empty());
    const uint32_t sampled = capture1.m_nSampled;
    rig.Passes(2);  // would run a deleted evaluation
    EXPECT_EQ(capture1.m_nSampled, sampled);
    ASSERT_TRUE(Commit(&enable, false));  // would execute one
}

// The copy limited to a running test, against a once trigger of its own.
TEST_F(ArrayEvalTest, MeasurementCopyRunsOnlyDuringTheTest)
{
    CResultManager results;
    CBoolParameter run{&params, nullptr, nullptr, false};
    COnceTrigger trigger{&rig.Triggers(), &results, &rig.Samples(), &run, nullptr};
    CMeasUint8ArrayEval eval(&rig.Evaluations(), &trigger, inhibitList, &result1, &capture1, kBytes, &enable);
    ASSERT_TRUE(Commit(&enable, true));
    poke(kCapture1, kFirstBytes);
    tick(false);
    EXPECT_FALSE(result1.IsValid(0)) << "no test yet";
    EXPECT_EQ(capture1.m_nSampled, 0u);

    ASSERT_TRUE(Commit(&run, true));
    tick(false);  // the start comes after this pass's evaluations
    EXPECT_FALSE(result1.IsValid(0));
    tick(false);
    EXPECT_TRUE(result1.IsValid(0));
    EXPECT_EQ(bytes(result1), kFirstBytes);
    tick(true);
    EXPECT_FALSE(result1.IsValid(0));
    poke(kCapture1, kSecondBytes);
    tick(false);
    EXPECT_EQ(bytes(result1), kSecondBytes);

    ASSERT_TRUE(Commit(&run, false));
    tick(false);  // copied once more, then stopped
    poke(kCapture1, kFirstBytes);
    const uint32_t sampled = capture1.m_nSampled;
    rig.Passes(2);
    EXPECT_TRUE(result1.IsValid(0)) << "the result keeps its last value";
    EXPECT_EQ(bytes(result1), kSecondBytes);
    EXPECT_EQ(capture1.m_nSampled, sampled);

    // The next start begins from no value.
    ASSERT_TRUE(Commit(&run, true));
    tick(false);
    EXPECT_FALSE(result1.IsValid(0));
    tick(false);
    EXPECT_EQ(bytes(result1), kFirstBytes);
    ASSERT_TRUE(Commit(&run, false));
    tick(false);
}

}  // namespace
