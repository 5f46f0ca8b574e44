// The channel selection of the path blocks over the stand-in: whether a
// channel can be chosen and how many the line holds, by rate and payload;
// the hardware channels an STS channel gives in SONET mode and the user's
// channels in SDH mode; and the section's channel registers they program.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/ChannelAutos.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::CHPathRxEngine;

// Channels of each payload by rate (STS-3, STS-12, STS-48, STS-1).
const int kRates[] = {STM1, STM4, STM16, STM0};
const struct {
    int32_t vcType;
    uint8_t count[4];
} kCounts[] = {
    {TU11_VC11, {3, 12, 48, 1}}, {TU12_VC11, {3, 12, 48, 1}}, {VC12, {3, 12, 48, 1}},  {VC3, {3, 12, 48, 1}},
    {VC4, {1, 4, 16, 1}},        {VC4_4C, {1, 1, 4, 1}},      {VC4_16C, {1, 1, 1, 1}},
};

TEST(StsChannels, CountsOfEachPayloadInEachLine)
{
    for (const auto& row : kCounts) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE("VC type " + std::to_string(row.vcType) + ", rate " + std::to_string(kRates[r]));
            EXPECT_EQ(StsChannelCount(kRates[r], row.vcType), row.count[r]);
        }
    }
    // Values the vote would refuse still give one channel.
    EXPECT_EQ(StsChannelCount(4, VC3), 1);
    EXPECT_EQ(StsChannelCount(-1, VC3), 1);
    EXPECT_EQ(StsChannelCount(STM16, 7), 1);
}

// SONET: a choice exists where more than one channel fits (VT and STS-1
// payloads anywhere but STS-1, STS-3c on STS-12 and STS-48, STS-12c on
// STS-48, never STS-48c). SDH: never; its channels are the section's.
TEST(StsChannels, ChoiceAndCountFollowRatePayloadAndNaming)
{
    const struct {
        int32_t rate;
        int32_t vcType;
        bool bulk;
        bool valid;
        uint8_t count;
    } cases[] = {
        {STM1, VC3, false, true, 3},    {STM4, VC3, false, true, 12},   {STM16, VC3, false, true, 48},
        {STM0, VC3, false, false, 1},   {STM1, VC12, false, true, 3},   {STM16, TU11_VC11, false, true, 48},
        {STM1, VC4, true, false, 1},    {STM4, VC4, true, true, 4},     {STM16, VC4, true, true, 16},
        {STM4, VC4_4C, true, false, 1}, {STM16, VC4_4C, true, true, 4}, {STM16, VC4_16C, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + ", VC type " + std::to_string(c.vcType));
        CHPathRxEngine engine;
        const int32_t au = c.vcType >= VC4 ? AU4 : AU3;
        ASSERT_TRUE(engine.Receive({c.rate, au, c.vcType, c.bulk, true})) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxStsChanValid[0]->Read(0), c.valid);
        EXPECT_EQ(ppParamRxStsNoChans[0]->Read(0), c.count);
        ASSERT_TRUE(engine.Write([] { ppParamSonetMode[0]->Write(false, 0); })) << engine.Generic().Refusal();
        EXPECT_FALSE(ppParamRxStsChanValid[0]->Read(0)) << "SDH naming";
        EXPECT_EQ(ppParamRxStsNoChans[0]->Read(0), c.count);
    }
}

TEST(StsChannels, StsOneChannelTwentyNineOfAnSts48)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM16, AU3, VC3, false, true})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(29, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxStsNoChans[0]->Read(0), 48);
    EXPECT_TRUE(ppParamRxStsChanValid[0]->Read(0));
    EXPECT_EQ(ppParamRxStm16ChanInt[0]->Read(0), 10);
    EXPECT_EQ(ppParamRxStm4ChanInt[0]->Read(0), 2);
    EXPECT_EQ(ppParamRxTug3ChanHpInt[0]->Read(0), 2);
    EXPECT_EQ(engine.Written(hpathrxtest::kAu3Chan), 1);
    // STM-16 channel 10: STM-4 group (10 - 1) div 4 + 1 = 3, STM-1 (10 - 1) mod 4 = 1.
    EXPECT_EQ((engine.Written(hpathrxtest::kStm16Framing) >> 1) & 3, 3);
    EXPECT_EQ((engine.Written(hpathrxtest::kStm4Framing) >> 1) & 3, 1);
}

TEST(StsChannels, Sts3cChannelSixteenOfAnSts48)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM16, AU4, VC4, true, true})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(16, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxStm16ChanInt[0]->Read(0), 16);
    EXPECT_EQ(ppParamRxStm4ChanInt[0]->Read(0), 4);
}

TEST(StsChannels, AChannelBeyondANewCountFallsBackToOne)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM16, AU3, VC3, false, true})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(29, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhRate[0]->Write(STM4, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxStsChan[0]->Read(0), 1);
    EXPECT_EQ(ppParamRxStm16ChanInt[0]->Read(0), 1);
    ASSERT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(11, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhRate[0]->Write(STM16, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxStsChan[0]->Read(0), 11) << "within the new count";
    EXPECT_EQ(ppParamRxTug3ChanHpInt[0]->Read(0), 2);
}

TEST(StsChannels, SdhNamingTakesTheUsersChannelsAndIgnoresTheStsChannel)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM16, AU3, VC3, false, true})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(29, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Receive({STM16, AU3, VC3})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParamRxStm16Chan[0]->Write(7, 0);
        ppParamRxTug3ChanHp[0]->Write(3, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxStm16ChanInt[0]->Read(0), 7);
    EXPECT_EQ(ppParamRxTug3ChanHpInt[0]->Read(0), 3);
    EXPECT_EQ(engine.Written(hpathrxtest::kAu3Chan), 2);
    ASSERT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(40, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxStm16ChanInt[0]->Read(0), 7);
    EXPECT_EQ(ppParamRxTug3ChanHpInt[0]->Read(0), 3);
    // A VC-4-4c choice exists on an SDH STM-16 only.
    EXPECT_FALSE(ppParamRxVc4cChanValid[0]->Read(0));
    ASSERT_TRUE(engine.Receive({STM16, AU4, VC4_4C, true})) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamRxVc4cChanValid[0]->Read(0));
    ASSERT_TRUE(engine.Receive({STM4, AU4, VC4_4C, true})) << engine.Generic().Refusal();
    EXPECT_FALSE(ppParamRxVc4cChanValid[0]->Read(0));
}

// The section's channel registers (bits 1 and 2 of receive 0x200 and 0x300):
// the STM-4 group of the STM-16 (counted from 1 and taken modulo 4) and the
// STM-1 within it; a VC-4-4c takes its channel as the group.
TEST(StsChannels, SectionChannelRegistersOfEveryStm16Channel)
{
    const struct {
        uint8_t channel;
        int stm16;
        int stm4;
    } cases[] = {
        {1, 1, 0}, {2, 1, 1},  {3, 1, 2},  {4, 1, 3},  {5, 2, 0},  {6, 2, 1},  {7, 2, 2},  {8, 2, 3},
        {9, 3, 0}, {10, 3, 1}, {11, 3, 2}, {12, 3, 3}, {13, 0, 0}, {14, 0, 1}, {15, 0, 2}, {16, 0, 3},
    };
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM16, AU4, VC4})) << engine.Generic().Refusal();
    for (const auto& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel));
        ASSERT_TRUE(engine.Write([&] { ppParamRxStm16Chan[0]->Write(c.channel, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ((engine.Written(hpathrxtest::kStm16Framing) >> 1) & 3, c.stm16);
        EXPECT_EQ((engine.Written(hpathrxtest::kStm4Framing) >> 1) & 3, c.stm4);
    }
    ASSERT_TRUE(engine.Receive({STM16, AU4, VC4_4C, true})) << engine.Generic().Refusal();
    for (uint8_t channel = 1; channel <= 4; ++channel) {
        SCOPED_TRACE("VC-4-4c " + std::to_string(channel));
        ASSERT_TRUE(engine.Write([&] { ppParamRxVc4cChan[0]->Write(channel, 0); })) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxVc4cChanInt[0]->Read(0), channel);
        EXPECT_EQ((engine.Written(hpathrxtest::kStm16Framing) >> 1) & 3, channel % 4);
        EXPECT_EQ((engine.Written(hpathrxtest::kStm4Framing) >> 1) & 3, 0);
    }
}

// The autos on parameters of their own, for what the receiver's settings
// never reach: an STS channel of 0 and the transmitter's copies.
struct SChannelParameters {
    CParamManager* m = ppParameterManager[0];
    CBoolParameter sonet{m, nullptr, nullptr, true};
    CBoolParameter follow{m, nullptr, nullptr, false};
    CEnumParameter auType{m, 2, nullptr, nullptr, nullptr, AU3};
    CUint8Parameter sts{m, nullptr, nullptr, 1, 255, 0};
    CUint8Parameter stm16{m, nullptr, nullptr, 1, 16, 1};
    CUint8Parameter count{m, nullptr, nullptr, 48, 255, 0};
    CUint8Parameter out{m, nullptr, nullptr, 1, 255, 0};
    CUint8Parameter au3{m, nullptr, nullptr, 1, 255, 0};
};

bool Commit(const std::function<void()>& writes)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    writes();
    return transaction.Commit();
}

TEST(ChannelAutos, AnStsChannelOfZeroWrapsBeforeTheDivision)
{
    CHPathRxEngine engine;
    SChannelParameters p;
    CStm16ChanAuto stm16(&p.sonet, &p.stm16, &p.sts, &p.auType, &p.out);
    CTug3ChanAuto tug3(&p.sonet, &p.stm16, &p.sts, &p.au3);
    ASSERT_TRUE(Commit([&] { p.sts.Write(0, 0); })) << engine.Generic().Refusal();
    // 255 div 3 = 85, AND 15 = 5, + 1; 255 mod 3 = 0, + 1.
    EXPECT_EQ(p.out.Read(0), 6);
    EXPECT_EQ(p.au3.Read(0), 1);
}

TEST(ChannelAutos, TransmitChannelsFollowTheReceiverOnlyWhenTold)
{
    CHPathRxEngine engine;
    SChannelParameters p;
    CTxChanAuto copy(&p.out, &p.follow, &p.sts);
    CTxStsChanAuto sts(&p.count, &p.au3, &p.follow, &p.sts);
    ASSERT_TRUE(Commit([&] { p.au3.Write(30, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(Commit([&] { p.sts.Write(7, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(p.out.Read(0), 1) << "not following: as committed";
    EXPECT_EQ(p.au3.Read(0), 30);
    ASSERT_TRUE(Commit([&] { p.follow.Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(p.out.Read(0), 7);
    EXPECT_EQ(p.au3.Read(0), 7);
    ASSERT_TRUE(Commit([&] { p.sts.Write(9, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(p.out.Read(0), 9);
    EXPECT_EQ(p.au3.Read(0), 9);
    // Not following: the transmitted STS channel is kept within the count.
    ASSERT_TRUE(Commit([&] { p.follow.Write(false, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(Commit([&] { p.count.Write(8, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(p.au3.Read(0), 1);
    EXPECT_EQ(p.out.Read(0), 9);
}

}  // namespace
