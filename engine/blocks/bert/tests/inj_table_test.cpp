// The injection's executable table by layer, against the stand-in: every
// internal error number reaches its injector with the tabled source, burst
// spacing, generator, enable, multi-error registers and unit factor, and
// every alarm number switched by a driver reaches it; the injectors of one
// alarm number switch in the tabled order; numbers without injectors
// inject nothing; instance 1 is bound to its own registers.

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/blocks/bert/ErrorExec.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/bert/tests/support/InjDispatch.h"
#include "engine/blocks/bert/tests/support/InjTestSupport.h"
#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "platform/usb-server/CellRegisters.h"
#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using berttest::CInjEngine;
using namespace injtest;
using blocktest::values::HI_1M5;
using blocktest::values::HI_2M;
using blocktest::values::HI_34M;
using blocktest::values::HI_45M;
using blocktest::values::HI_8M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_2M;
using blocktest::values::LO_34M;
using blocktest::values::LO_45M;
using blocktest::values::LO_8M;

// A layer's multi-error registers: enable, mask, Bip (a mask of n bits) or
// a count, the mask's width and the multiplier.
struct SMulti {
    const char* enable;
    const char* mask;
    bool bip;
    int width;
    uint32_t multiplier;
};
const SMulti kNone = {nullptr, nullptr, false, 0, 0};

// One error row: value, source, burst spacing, generator (1 first, 2 line
// codes), the enable field with its on and off values, the unit factor
// (source units per bit), the multi-error registers.
struct SErrorRow {
    int32_t value;
    int source;
    uint32_t spacing;
    int generator;
    const char* enable;
    uint32_t on;
    uint32_t off;
    double factor;
    SMulti multi;
    int index = 0;  // the enable's element (a tandem connection)
};

const std::vector<SErrorRow> kErrorRows = {
    {0, 8, 8, 1, "TxOtu1FasErr", 1, 0, 1.0 / 122368, {"TxOtu1MultiEn", "TxOtu1MultiMask", true, 16, 1}},
    {1, 8, 8, 1, "TxOtu1MfasErr", 1, 0, 1.0 / 122368, kNone},
    {2, 8, 8, 1, "TxOtu1SmBip8Err", 1, 0, 1.0 / 121920, {"TxOtu1MultiEn", "TxOtu1MultiMask", true, 16, 1}},
    {3, 8, 8, 1, "TxOtu1SmBeiErr", 1, 0, 1.0 / 121920, {"TxOtu1MultiEn", "TxOtu1MultiMask", false, 16, 1}},
    {4, 8, 8, 1, "TxOtu1CorrErr", 1, 0, 1.0 / 130560, kNone},
    {5, 8, 8, 1, "TxOtu1UncorrErr", 1, 0, 1.0 / 64, kNone},
    {6, 8, 8, 1, "TxOtu1PmBip8Err", 1, 0, 1.0 / 121920, {"TxOtu1MultiEn", "TxOtu1MultiMask", true, 16, 1}},
    {7, 8, 8, 1, "TxOtu1PmBeiErr", 1, 0, 1.0 / 121920, {"TxOtu1MultiEn", "TxOtu1MultiMask", false, 16, 1}},
    {20, 1, 8, 1, "TxStm1FasErr", 1, 0, 1.0 / 16, kNone},
    {21, 1, 8, 1, "TxStm1FasErr", 1, 0, 1.0 / 48, kNone},
    {22, 3, 8, 1, "TxStm4FasErr", 1, 0, 1.0 / 192, kNone},
    {23, 5, 8, 1, "TxStm16FasErr", 1, 0, 1.0 / 768, kNone},
    {24, 0, 8, 1, "TxStm0B1Err", 1, 0, 1.0 / 6480, {"TxStm0MultiEn", "TxStm0MultiMask", true, 8, 1}},
    {25, 1, 8, 1, "TxStm1B1Err", 1, 0, 1.0 / 19440, {"TxStm1MultiEn", "TxStm1MultiMask", true, 32, 1}},
    {26, 3, 8, 1, "TxStm4B1Err", 1, 0, 1.0 / 77760, {"TxStm4MultiEn", "TxStm4MultiMask", true, 32, 1}},
    {27, 5, 8, 1, "TxStm16B1Err", 1, 0, 1.0 / 311040, {"TxStm16MultiEn", "TxStm16MultiMask", true, 32, 1}},
    {28, 0, 8, 1, "TxStm0B2Err", 1, 0, 1.0 / 6384, {"TxStm0MultiEn", "TxStm0MultiMask", true, 8, 1}},
    {29, 1, 8, 1, "TxStm1B2Err", 1, 0, 1.0 / 19152, {"TxStm1MultiEn", "TxStm1MultiMask", true, 32, 1}},
    {30, 3, 8, 1, "TxStm4B2Err", 1, 0, 1.0 / 76608, {"TxStm4MultiEn", "TxStm4MultiMask", true, 32, 4}},
    {31, 5, 8, 1, "TxStm16B2Err", 1, 0, 1.0 / 306432, {"TxStm16MultiEn", "TxStm16MultiMask", true, 32, 16}},
    {32, 1, 8, 1, "TxStm1MsReiErr", 1, 0, 1.0 / 6384, {"TxStm1MultiEn", "TxStm1MultiMask", false, 32, 1}},
    {33, 1, 8, 1, "TxStm1MsReiErr", 1, 0, 1.0 / 19152, {"TxStm1MultiEn", "TxStm1MultiMask", false, 32, 1}},
    {34, 3, 8, 1, "TxStm4MsReiErr", 1, 0, 1.0 / 76608, {"TxStm4MultiEn", "TxStm4MultiMask", false, 32, 1}},
    {35, 5, 8, 1, "TxStm16MsReiErr", 1, 0, 1.0 / 306432, {"TxStm16MultiEn", "TxStm16MultiMask", false, 32, 1}},
    {36, 9, 8, 1, "TxVc4B3Err", 1, 0, 1.0 / 300672, {"TxVc4MultiEn", "TxVc4MultiMask", true, 8, 1}},
    {37, 9, 8, 1, "TxVc4B3Err", 1, 0, 1.0 / 75168, {"TxVc4MultiEn", "TxVc4MultiMask", true, 8, 1}},
    {38, 9, 8, 1, "TxVc4B3Err", 1, 0, 1.0 / 18792, {"TxVc4MultiEn", "TxVc4MultiMask", true, 8, 1}},
    {39, 11, 8, 1, "TxVc3B3Err", 1, 0, 1.0 / 6120, {"TxVc3MultiEn", "TxVc3MultiMask", true, 8, 1}},
    {40, 9, 1, 1, "TxVc4HpReiErr", 1, 0, 1.0 / 300672, {"TxVc4MultiEn", "TxVc4MultiMask", false, 8, 1}},
    {41, 9, 1, 1, "TxVc4HpReiErr", 1, 0, 1.0 / 75168, {"TxVc4MultiEn", "TxVc4MultiMask", false, 8, 1}},
    {42, 9, 1, 1, "TxVc4HpReiErr", 1, 0, 1.0 / 18792, {"TxVc4MultiEn", "TxVc4MultiMask", false, 8, 1}},
    {43, 11, 1, 1, "TxVc3HpReiErr", 1, 0, 1.0 / 6120, {"TxVc3MultiEn", "TxVc3MultiMask", false, 8, 1}},
    {44, 11, 8, 1, "TxVc3B3Err", 1, 0, 1.0 / 6120, {"TxVc3MultiEn", "TxVc3MultiMask", true, 8, 1}},
    {45, 13, 1, 1, "TxVc12LpBipErr", 1, 0, 1.0 / 1120, kNone},
    {46, 15, 1, 1, "TxVc11LpBipErr", 1, 0, 1.0 / 832, kNone},
    {47, 11, 1, 1, "TxVc3HpReiErr", 1, 0, 1.0 / 6120, {"TxVc3MultiEn", "TxVc3MultiMask", false, 8, 1}},
    {48, 13, 1, 1, "TxVc12LpReiErr", 1, 0, 1.0 / 1120, kNone},
    {49, 15, 1, 1, "TxVc11LpReiErr", 1, 0, 1.0 / 832, kNone},
    {50, 0, 256, 2, "TxCodeError", 1, 0, 1, kNone},
    {51, 44, 7, 1, "Tx140MFas", 1, 0, 0.083, kNone},
    {52, 0, 256, 2, "TxCodeError", 1, 0, 1, kNone},
    {53, 32, 7, 1, "Tx34MFas", 1, 0, 1.0 / 10, kNone},
    {54, 0, 256, 2, "TxCodeError", 1, 0, 1, kNone},
    {55, 29, 7, 1, "Tx8MFas", 1, 0, 1.0 / 10, kNone},
    {56, 30, 7, 1, "Tx8MFas", 1, 0, 1.0 / 10, kNone},
    {57, 0, 8192, 2, "TxCodeError", 1, 0, 1, kNone},
    {58, 25, 16, 1, "TxE1Err", 5, 3, 7, kNone},
    {59, 25, 4, 1, "TxE1Err", 6, 3, 0.00195, kNone},
    {60, 25, 1, 1, "TxE1Err", 7, 3, 0.000488, kNone},
    {61, 26, 16, 1, "TxE1Err", 5, 3, 7, kNone},
    {62, 26, 4, 1, "TxE1Err", 6, 3, 0.00195, kNone},
    {63, 26, 1, 1, "TxE1Err", 7, 3, 0.000488, kNone},
    {64, 27, 16, 1, "TxE1Err", 5, 3, 7, kNone},
    {65, 27, 4, 1, "TxE1Err", 6, 3, 0.00195, kNone},
    {66, 27, 1, 1, "TxE1Err", 7, 3, 0.000488, kNone},
    {67, 0, 256, 2, "TxCodeError", 1, 0, 1, kNone},
    {68, 35, 8, 1, "Tx45MFasErr", 1, 0, 1, kNone},
    {69, 35, 8, 1, "Tx45MParErr", 1, 0, 0.000425, kNone},
    {70, 35, 8, 1, "Tx45MCParErr", 1, 0, 0.0002125, kNone},
    {71, 35, 8, 1, "Tx45MReiErr", 1, 0, 0.000637, kNone},
    {72, 0, 256, 2, "TxCodeError", 1, 0, 1, kNone},
    {73, 21, 16, 1, "TxDs1Err", 1, 3, 1, kNone},
    {74, 21, 16, 1, "TxDs1Err", 2, 3, 0.0013, kNone},
    {75, 22, 16, 1, "TxDs1Err", 1, 3, 1, kNone},
    {76, 22, 6, 1, "TxDs1Err", 2, 3, 0.0013, kNone},
    {77, 19, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {78, 41, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {79, 23, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {80, 36, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {81, 39, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {82, 28, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {83, 38, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {84, 31, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {85, 34, 1000, 1, "TxBitErr", 1, 0, 1, kNone},
    {86, 43, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 8, kNone},
    {87, 16, 1000, 1, "TxByteBitErr", 1, 0, 0.115, kNone},
    {88, 14, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 8, kNone},
    {89, 12, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 8, kNone},
    {90, 10, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 8, kNone},
    {91, 17, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 8, kNone},
    {92, 18, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 16, kNone},
    {93, 7, 1000, 1, "TxByteBitErr", 1, 0, 1.0 / 16, kNone},
};

std::vector<SErrorRow> TcmRows()
{
    std::vector<SErrorRow> rows;
    for (int k = 0; k < kInjTcms; ++k) {
        rows.push_back({8 + k,
                        8,
                        8,
                        1,
                        "TxOtu1TcmBip8Err",
                        1,
                        0,
                        1.0 / 121920,
                        {"TxOtu1MultiEn", "TxOtu1MultiMask", true, 16, 1},
                        k});
        rows.push_back({14 + k,
                        8,
                        8,
                        1,
                        "TxOtu1TcmBeiErr",
                        1,
                        0,
                        1.0 / 121920,
                        {"TxOtu1MultiEn", "TxOtu1MultiMask", false, 16, 1},
                        k});
    }
    return rows;
}

// The generator spacing and errors per block of a rate, in the generator's
// single-precision steps; bits 0 where one error a block does.
struct SPlanned {
    float spacing;
    uint32_t bits;
};
SPlanned Planned(const SErrorRow& row, int32_t rate)
{
    const float factor = static_cast<float>(row.factor);
    const uint32_t k = CStandardErrorExec::BitsPerError(rate);
    if (!row.multi.mask)
        return {static_cast<float>(static_cast<double>(k) * static_cast<double>(factor)), 0};
    float x = factor * static_cast<float>(k);
    if (!(x < 1.0f))
        return {x, 0};
    x = static_cast<float>(row.multi.multiplier) * x;
    const uint32_t n = static_cast<uint32_t>(static_cast<float>(1.0f / x + 1.0f));
    return {static_cast<float>(static_cast<float>(n) * x), n};
}

uint32_t MaskOf(const SMulti& m, uint32_t n)
{
    const uint32_t all = m.width == 32 ? 0xFFFFFFFFu : (1u << m.width) - 1;
    if (m.bip)
        return n >= static_cast<uint32_t>(m.width) ? all : (1u << n) - 1;
    return std::min(n, all);
}

class InjErrorTable : public ::testing::TestWithParam<int> {};

// Rows in groups, each run on a fresh engine; every row once single, once at its highest rate.
constexpr int kGroups = 7;

TEST_P(InjErrorTable, EveryErrorValueReachesItsInjector)
{
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    // Bursts end at once, so that single errors need no clock.
    ASSERT_EQ(e.Control("errgen 0 1 busy 0"), "ok");
    ASSERT_EQ(e.Control("errgen 0 2 busy 0"), "ok");
    std::vector<SErrorRow> rows;
    const std::vector<SErrorRow> tcm = TcmRows();
    std::vector<SErrorRow> all = kErrorRows;
    all.insert(all.end(), tcm.begin(), tcm.end());
    for (size_t r = static_cast<size_t>(GetParam()); r < all.size(); r += kGroups)
        rows.push_back(all[r]);

    int starts[3] = {};
    const SErrorRow* previous = nullptr;
    for (const SErrorRow& row : rows) {
        SCOPED_TRACE(row.value);
        ASSERT_TRUE(e.Write([&] {
            ppParamTxInjErrorTypeInt[0]->Write(row.value, 0);
            ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_SNG, 0);
            ppParamTxInjError[0]->Write(true, 0);
        }));
        // The injector before is off, unless the two share their enable.
        if (previous && (std::string(previous->enable) != row.enable || previous->index != row.index)) {
            EXPECT_EQ(Written(e, previous->enable, 0, previous->index), previous->off) << previous->value;
        }
        EXPECT_EQ(Generator(e, row.generator), Expect(row.spacing, row.source, 1, 0, ++starts[row.generator]));
        EXPECT_EQ(Written(e, row.enable, 0, row.index), row.on);

        ASSERT_TRUE(e.Write([] { ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_RATE, 0); }));
        const int32_t rate = ppParamTxInjRate[0]->Read(0);
        const SPlanned plan = Planned(row, rate);
        SCOPED_TRACE(rate);
        EXPECT_EQ(Generator(e, row.generator), Expect(plan.spacing, row.source, 1, 1, starts[row.generator]));
        EXPECT_EQ(Written(e, row.enable, 0, row.index), row.on);
        if (plan.bits != 0) {
            EXPECT_EQ(Written(e, row.multi.mask), MaskOf(row.multi, plan.bits));
            EXPECT_EQ(Written(e, row.multi.enable), 1u);
        }
        previous = &row;
    }
    ASSERT_TRUE(SetErrorOn(e, false));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(Written(e, previous->enable, 0, previous->index), previous->off);
    if (previous->multi.enable) {
        EXPECT_EQ(Written(e, previous->multi.enable), 0u);
    }
    EXPECT_EQ(Written(e, previous->generator == 1 ? "TxInjRateMode" : "SpInjRateMode"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Groups, InjErrorTable, ::testing::Range(0, kGroups));

TEST(InjErrorTableRows, CoverEveryValueWithAnInjectorOnce)
{
    std::vector<int32_t> values;
    for (const SErrorRow& r : kErrorRows)
        values.push_back(r.value);
    for (const SErrorRow& r : TcmRows())
        values.push_back(r.value);
    std::sort(values.begin(), values.end());
    std::vector<int32_t> expected;
    for (int32_t v = 0; v <= 93; ++v)
        expected.push_back(v);
    EXPECT_EQ(values, expected);
}

// An alarm row switched by a driver: value, the driver's field, on and off.
// 2 Mbit/s RDI (124) is the A bit (bit 7) of the last of the eight NFAS words.
struct SAlarmRow {
    int32_t value;
    const char* field;
    uint32_t on;
    uint32_t off;
    int index = 0;
};

const std::vector<SAlarmRow> kAlarmRows = {
    {57, "TxStm1Lof", 0xFFFF, 0},   {61, "TxStm1MsAis", 1, 0},    {58, "TxStm1Lof", 0xFFFF, 0},
    {62, "TxStm1MsAis", 1, 0},      {59, "TxStm4Lof", 0xFFFF, 0}, {63, "TxStm4MsAis", 1, 0},
    {60, "TxStm16Lof", 0xFFFF, 0},  {64, "TxStm16MsAis", 1, 0},   {75, "TxAu4Ais", 1, 0},
    {73, "TxAu4Lop", 1, 0},         {76, "TxAu4Ais", 1, 0},       {74, "TxAu4Lop", 1, 0},
    {92, "TxTu12Ais", 1, 0},        {89, "TxTu12Lop", 1, 0},      {85, "TxTu12Lom", 1, 0},
    {86, "TxTu11Lom", 1, 0},        {93, "TxTu11Ais", 1, 0},      {90, "TxTu11Lop", 1, 0},
    {87, "TxTu11Lom", 1, 0},        {91, "TxTu3Ais", 1, 0},       {88, "TxTu3Lop", 1, 0},
    {109, "Tx140MAis", 1, 0},       {110, "Tx140MLof", 1, 0},     {111, "Tx140MRdi", 1, 0},
    {113, "Tx34MAis", 1, 0},        {114, "Tx34MLof", 1, 0},      {115, "Tx34MRdi", 1, 0},
    {117, "Tx8MAis", 1, 0},         {118, "Tx8MLof", 1, 0},       {119, "Tx8MRdi", 1, 0},
    {126, "Tx45MAisErr", 1, 0},     {127, "Tx45MLofErr", 1, 0},   {128, "Tx45MYellErr", 1, 0},
    {129, "Tx45MIdleErr", 1, 0},    {134, "TxDs1Yellow", 1, 0},   {1, "TxOtu1FasMask", 0xFFFF, 0},
    {2, "TxOtu1MfasMask", 0xFF, 0}, {3, "TxOtu1OtuAis", 1, 0},    {4, "TxOtu1SmIae", 1, 0},
    {5, "TxOtu1SmBiae", 1, 0},      {6, "TxOtu1SmBdi", 1, 0},     {8, "TxOtu1OduAis", 1, 0},
    {9, "TxOtu1OduOci", 1, 0},      {10, "TxOtu1OduLck", 1, 0},   {11, "TxOtu1PmBdi", 1, 0},
    {124, "Tx2MSa", 0xFA, 0x7A},
};

TEST(InjAlarmTable, EveryDriverAlarmReachesItsDriver)
{
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    std::vector<SAlarmRow> rows = kAlarmRows;
    const char* const tcm[] = {"TxOtu1TcmAis", "TxOtu1TcmOci",  "TxOtu1TcmLck", "TxOtu1TcmBdi",
                               "TxOtu1TcmIae", "TxOtu1TcmBiae", "TxOtu1TcmLtc"};
    for (int k = 0; k < kInjTcms; ++k)
        for (int kind = 0; kind < 7; ++kind)
            rows.push_back({14 + 6 * kind + k, tcm[kind], 1, 0, k});
    for (const SAlarmRow& row : rows) {
        SCOPED_TRACE(row.value);
        ASSERT_TRUE(e.Write([&] {
            ppParamTxInjAlarmTypeInt[0]->Write(row.value, 0);
            ppParamTxInjAlarmFlow[0]->Write(INJ_ALM_CONT, 0);
            ppParamTxInjAlarm[0]->Write(true, 0);
        }));
        EXPECT_EQ(Written(e, row.field, 0, row.index), row.on);
        ASSERT_TRUE(SetAlarmOn(e, false));
        EXPECT_EQ(Written(e, row.field, 0, row.index), row.off);
    }
}

// What an overhead modifier or an alarm indicator forces into the signal,
// read back from the stand-in: a register field; the cells of a bit-array
// register (from cell `first`, '1' on); a trace rewritten with its bytes
// inverted where the trace's own format says (every `first`-th byte from
// byte 0; 0: every byte but the leading zero byte); an element of a
// section overhead memory written through its address and data registers.
enum class EForced { Field, Cells, InvertedTrace, Overhead };

struct SForced {
    const char* name;
    int32_t value;
    std::function<bool(CInjEngine&)> structure;
    EForced kind;
    const char* field;  // Field; Overhead: the address register
    uint16_t data;      // Cells, InvertedTrace, Overhead: the data register
    uint32_t first;     // Cells: the first cell; InvertedTrace: the spacing; Overhead: the element
    std::string on;     // Field, Overhead: hex; Cells: a '0' or '1' per cell
    std::string off;
};

std::string Hex(uint32_t v)
{
    char text[12];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(v));
    return text;
}

// The memory as the traffic from the mark wrote it: the address register
// (two bytes, low first) selects, the data register writes.
std::map<uint32_t, uint8_t> Memory(CInjEngine& e, uint64_t mark, uint16_t address, uint16_t data)
{
    std::map<uint32_t, uint8_t> memory;
    uint32_t at = 0;
    for (const std::string& w : e.Generic().Writes(mark, {address, static_cast<uint16_t>(address + 1), data})) {
        const uint16_t a = static_cast<uint16_t>(std::stoul(w.substr(2, 4), nullptr, 16));
        const uint32_t v = static_cast<uint32_t>(std::stoul(w.substr(7), nullptr, 16));
        if (a == address)
            at = (at & 0xFF00u) | v;
        else if (a == address + 1)
            at = (at & 0x00FFu) | v << 8;
        else
            memory[at] = static_cast<uint8_t>(v);
    }
    return memory;
}

std::string Observed(CInjEngine& e, const SForced& c, uint64_t mark)
{
    switch (c.kind) {
    case EForced::Field: return Hex(Written(e, c.field));
    case EForced::Cells: {
        std::bitset<usbsim::kCells> cells;
        e.Generic().Mark();
        EXPECT_TRUE(e.Generic().Server().Module().Cells(c.data, &cells));
        std::string text;
        for (size_t k = 0; k < c.on.size(); ++k)
            text += cells[c.first + k] ? '1' : '0';
        return text;
    }
    case EForced::Overhead: {
        const std::map<uint32_t, uint8_t> memory = Memory(e, mark, MapField(c.field).offset, c.data);
        const auto at = memory.find(c.first);
        return at == memory.end() ? "(not written)" : Hex(at->second);
    }
    case EForced::InvertedTrace: break;
    }
    return "";
}

// Steps of a structure on instance 0, each its own transaction.
std::function<bool(CInjEngine&)> Structure(std::vector<std::function<void()>> steps)
{
    return [steps](CInjEngine& e) {
        for (const auto& step : steps)
            if (!e.Write(step))
                return false;
        return true;
    };
}

std::function<void()> Sdh(int32_t rate, int32_t au, int32_t vc)
{
    return [=] {
        ppParamTxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamTxPortType[0]->Write(PORT_OPT, 0);
        ppParamTxSdhRate[0]->Write(rate, 0);
        ppParamTxSdhAuType[0]->Write(au, 0);
        ppParamTxSdhVcType[0]->Write(vc, 0);
    };
}

std::function<void()> Pdh(int32_t high, int32_t low, bool balanced)
{
    return [=] {
        ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamTxPdhHiRate[0]->Write(high, 0);
        ppParamTxPdhLoRate[0]->Write(low, 0);
        ppParamTxPdhBalanced[0]->Write(balanced, 0);
    };
}

// Each modifier and indicator alarm as the executable table gives it: the
// overhead bits it forces while on, the value given back when off.
TEST(InjAlarmTable, ModifiersAndIndicatorsForceTheirBitsAndGiveThemBack)
{
    const auto k2 = [](int32_t rate, CUint8MultiArrayParameter** soh, uint32_t n) {
        return Structure({Sdh(rate, rate == SDH_STM0 ? AU_TYPE_AU3 : AU_TYPE_AU4, rate == SDH_STM0 ? VC_VC3 : VC_VC4),
                          [=] { soh[0]->Write(4, 6 * n, 0x41, 0); }});
    };
    const auto hoVc3 = Structure({Sdh(SDH_STM1, AU_TYPE_AU3, VC_VC3), [] {
                                      ppParamTxSdhHpPoh[0]->Write(2, 0x13, 0);
                                      ppParamTxSdhHpPoh[0]->Write(3, 0x41, 0);
                                  }});
    const auto loVc3 = Structure({Sdh(SDH_STM1, AU_TYPE_AU4, VC_VC3), [] {
                                      ppParamTxSdhLpPohVc3[0]->Write(2, 0x13, 0);
                                      ppParamTxSdhLpPohVc3[0]->Write(3, 0x41, 0);
                                  }});
    const auto vc11 =
        Structure({Sdh(SDH_STM1, AU_TYPE_AU3, VC_TU11_VC11), [] { ppParamTxSdhLpPoh[0]->Write(0, 0x04, 0); }});
    const auto vc4 = Structure({Sdh(SDH_STM1, AU_TYPE_AU4, VC_VC4)});
    const auto vc12 = Structure({Sdh(SDH_STM1, AU_TYPE_AU4, VC_VC12)});
    const auto stm = [](int32_t rate) {
        return Structure({Sdh(rate, rate == SDH_STM0 ? AU_TYPE_AU3 : AU_TYPE_AU4, rate == SDH_STM0 ? VC_VC3 : VC_VC4)});
    };
    const auto e1 = Structure({Pdh(HI_2M, LO_2M, false), [] { ppParamTx2MFraming[0]->Write(E1_PCM31C, 0); }});
    const auto e1Bal = Structure({Pdh(HI_2M, LO_2M, true)});
    const auto ds1Esf = Structure({Pdh(HI_1M5, LO_1M5, true), [] { ppParamTx1M5Framing[0]->Write(DS1_ESF, 0); }});
    const auto otn = Structure({[] {
        ppParamTxLine[0]->Write(blocktest::values::OTN, 0);
        ppParamTxPortType[0]->Write(PORT_OPT, 0);
    }});
    const uint16_t soh1Data = static_cast<uint16_t>(MapField("TxStm1SohData").offset);
    const uint16_t soh4Data = static_cast<uint16_t>(MapField("TxStm4SohData").offset);
    const uint16_t soh16Data = static_cast<uint16_t>(MapField("TxStm16SohData").offset);
    const auto data = [](const char* name) { return static_cast<uint16_t>(MapField(name).offset); };
    const std::string ts(31, '1');  // timeslots 1 to 31
    const std::vector<SForced> cases = {
        // MS-RDI: 110 in the three low bits of K2 (row 4, column 6 N).
        {"STM-0 MS-RDI", 65, k2(SDH_STM0, ppParamTxStm0Soh, 1), EForced::Overhead, "TxStm1SohAddr", soh1Data, 4 * 9 + 6,
         "0x46", "0x41"},
        {"STM-1 MS-RDI", 66, k2(SDH_STM1, ppParamTxStm1Soh, 1), EForced::Overhead, "TxStm1SohAddr", soh1Data, 4 * 9 + 6,
         "0x46", "0x41"},
        {"STM-4 MS-RDI", 67, k2(SDH_STM4, ppParamTxStm4Soh, 4), EForced::Overhead, "TxStm4SohAddr", soh4Data,
         4 * 36 + 24, "0x46", "0x41"},
        {"STM-16 MS-RDI", 68, k2(SDH_STM16, ppParamTxStm16Soh, 16), EForced::Overhead, "TxStm16SohAddr", soh16Data,
         4 * 144 + 96, "0x46", "0x41"},
        // Trace mismatches. The one-byte section trace goes out complemented;
        // the 16-byte path traces with the first byte (marker and CRC-7) of
        // each of the four copies inverted; the OTN access point identifier
        // with its characters inverted after the leading zero byte.
        {"STM-1 RS-TIM", 70, stm(SDH_STM1), EForced::InvertedTrace, nullptr, soh1Data, 1, "", ""},
        {"STM-4 RS-TIM", 71, stm(SDH_STM4), EForced::InvertedTrace, nullptr, soh4Data, 1, "", ""},
        {"STM-16 RS-TIM", 72, stm(SDH_STM16), EForced::InvertedTrace, nullptr, data("TxStm16TraceData"), 1, "", ""},
        {"VC-4 HP-TIM", 83, vc4, EForced::InvertedTrace, nullptr, data("TxVc4J1TraceData"), 16, "", ""},
        {"VC-3 HP-TIM", 84, hoVc3, EForced::InvertedTrace, nullptr, data("TxVc3J1TraceData"), 16, "", ""},
        {"low-order VC-3 TIM", 105, loVc3, EForced::InvertedTrace, nullptr, data("TxVc3J1TraceData"), 16, "", ""},
        {"VC-12 LP-TIM", 106, vc12, EForced::InvertedTrace, nullptr, data("TxVc12J2TraceData"), 16, "", ""},
        {"VC-11 LP-TIM", 107, vc11, EForced::InvertedTrace, nullptr, data("TxVc11J2TraceData"), 16, "", ""},
        {"OTU1 TIM", 7, otn, EForced::InvertedTrace, nullptr, data("TxOtu1TraceData"), 0, "", ""},
        {"ODU1 TIM", 12, otn, EForced::InvertedTrace, nullptr, data("TxOtu1TraceData"), 0, "", ""},
        // The VC-3 and VC-11 path alarms: C2, G1 and V5 bits.
        {"VC-3 HP-UNEQ", 78, hoVc3, EForced::Field, "TxVc3C2Byte", 0, 0, "0x00", "0x13"},
        {"VC-3 HP-PLM", 80, hoVc3, EForced::Field, "TxVc3C2Byte", 0, 0, "0xEC", "0x13"},
        {"VC-3 HP-RDI", 82, hoVc3, EForced::Field, "TxVc3G1Byte", 0, 0, "0x49", "0x41"},
        {"VC-3 HP-RDI leaves C2", 82, hoVc3, EForced::Field, "TxVc3C2Byte", 0, 0, "0x13", "0x13"},
        {"low-order VC-3 UNEQ", 94, loVc3, EForced::Field, "TxVc3C2Byte", 0, 0, "0x00", "0x13"},
        {"low-order VC-3 PLM", 97, loVc3, EForced::Field, "TxVc3C2Byte", 0, 0, "0xEC", "0x13"},
        {"low-order VC-3 RDI", 100, loVc3, EForced::Field, "TxVc3G1Byte", 0, 0, "0x49", "0x41"},
        {"VC-11 LP-UNEQ", 96, vc11, EForced::Field, "TxVc11V5Byte", 0, 0, "0x00", "0x04"},
        {"VC-11 LP-PLM", 99, vc11, EForced::Field, "TxVc11V5Byte", 0, 0, "0x0A", "0x04"},
        {"VC-11 LP-RDI", 102, vc11, EForced::Field, "TxVc11V5Byte", 0, 0, "0x05", "0x04"},
        {"VC-11 LP-RFI", 104, vc11, EForced::Field, "TxVc11V5Byte", 0, 0, "0x14", "0x04"},
        // Loss of signal: the electrical output switched off.
        {"34M LOS", 112, Structure({Pdh(HI_34M, LO_34M, false)}), EForced::Field, "TxUnBalEn", 0, 0, "0x00", "0x01"},
        {"8M LOS", 116, Structure({Pdh(HI_8M, LO_8M, false)}), EForced::Field, "TxUnBalEn", 0, 0, "0x00", "0x01"},
        {"2M LOS", 120, e1, EForced::Field, "TxUnBalEn", 0, 0, "0x00", "0x01"},
        {"2M LOS balanced", 121, e1Bal, EForced::Field, "TxBalEn", 0, 0, "0x00", "0x01"},
        {"45M LOS", 125, Structure({Pdh(HI_45M, LO_45M, false)}), EForced::Field, "TxUnBalEn", 0, 0, "0x00", "0x01"},
        {"1M5 LOS balanced", 131, Structure({Pdh(HI_1M5, LO_1M5, true)}), EForced::Field, "TxBalEn", 0, 0, "0x00",
         "0x01"},
        // 2 Mbit/s LOF: the test signal in every timeslot, timeslot 0 too.
        {"2M LOF", 123, e1, EForced::Cells, nullptr, data("Tx2MTS"), 0, "1" + ts, "0" + ts},
        // 2 Mbit/s RDI: the A bit of all eight NFAS words (cells 0x0A + 16 k).
        {"2M RDI", 124, e1, EForced::Cells, nullptr, data("Tx2MSa"), 0x0A, "1", "0"},
        {"2M RDI, last word", 124, e1, EForced::Cells, nullptr, data("Tx2MSa"), 0x7A, "1", "0"},
        // ESF yellow: data-link bits 0-7 and 16-23 set, 8-15 and 24-31 clear; off, the idle pattern.
        {"1M5 ESF yellow", 135, ds1Esf, EForced::Cells, nullptr, data("Tx1M5DataLink"), 0,
         "11111111000000001111111100000000", "11111111011111101111111101111110"},
    };
    // One engine: each case sets its whole structure first.
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    for (const SForced& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.structure(e)) {
            ADD_FAILURE() << "structure refused: " << e.Generic().Refusal();
            continue;
        }
        const uint64_t onMark = e.Mark();
        ASSERT_TRUE(e.Write([&] {
            ppParamTxInjAlarmTypeInt[0]->Write(c.value, 0);
            ppParamTxInjAlarmFlow[0]->Write(INJ_ALM_CONT, 0);
            ppParamTxInjAlarm[0]->Write(true, 0);
        }));
        const std::string on = Observed(e, c, onMark);
        const std::vector<int> onBytes = e.Bytes(onMark, c.data);
        const uint64_t offMark = e.Mark();
        ASSERT_TRUE(SetAlarmOn(e, false));
        const std::string off = Observed(e, c, offMark);
        const std::vector<int> offBytes = e.Bytes(offMark, c.data);
        if (c.kind == EForced::InvertedTrace) {
            ASSERT_EQ(onBytes.size(), c.first == 0 ? 16u : 64u);
            ASSERT_EQ(onBytes.size(), offBytes.size());
            for (size_t k = 0; k < onBytes.size(); ++k) {
                const bool inverted = c.first == 0 ? k != 0 : k % c.first == 0;
                EXPECT_EQ(onBytes[k], offBytes[k] ^ (inverted ? 0xFF : 0x00)) << "byte " << k;
            }
        } else {
            EXPECT_EQ(on, c.on);
            EXPECT_EQ(off, c.off);
        }
    }
}

TEST(InjAlarmTable, InjectorsOfOneNumberSwitchInTheTabledOrder)
{
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    const uint16_t e1Cells = 0xD65, ds1Cells = 0xD46, word = berttest::kTxWord;
    const struct {
        int32_t value;
        std::vector<uint16_t> order;  // the first write of each target, in switching order
    } cases[] = {
        // SDH LOS: the optical transmitter, the unbalanced output, the line rate.
        {56, {MapField("SfpTxDisable").offset, MapField("TxUnBalEn").offset, MapField("TxSdhMode").offset}},
        // 2 Mbit/s AIS: the timeslot executable, then the pattern's all-ones word.
        {122, {e1Cells, word}},
        // 1.5 Mbit/s AIS: the thru executable, the timeslots, the pattern.
        {132, {MapField("Tx1M5Loopback").offset, ds1Cells, word}},
        // 1.5 Mbit/s LOF: the framing, then the timeslots.
        {133, {MapField("Tx1M5Framing").offset, ds1Cells}},
    };
    // The laser on, so that the optics have something to switch (optics
    // that are off and stay off are not written again).
    ASSERT_TRUE(e.Write([] {
        ppParamTxLine[0]->Write(1, 0);
        ppParamTxPortType[0]->Write(1, 0);
        ppParamTxSdhLaser[0]->Write(true, 0);
    }));
    for (const auto& c : cases) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(std::to_string(c.value) + (on ? " on" : " off"));
            const uint64_t mark = e.Mark();
            ASSERT_TRUE(e.Write([&] {
                ppParamTxInjAlarmTypeInt[0]->Write(c.value, 0);
                ppParamTxInjAlarm[0]->Write(on, 0);
            }));
            std::vector<uint16_t> order;
            for (const std::string& w : e.Generic().Traffic(mark)) {
                if (w[0] != 'W')
                    continue;
                const uint16_t a = static_cast<uint16_t>(std::stoul(w.substr(2, 4), nullptr, 16));
                if (std::find(c.order.begin(), c.order.end(), a) != c.order.end() &&
                    std::find(order.begin(), order.end(), a) == order.end())
                    order.push_back(a);
            }
            // Off, each target rewrites only what it changes: the first goes first.
            if (on) {
                EXPECT_EQ(order, c.order);
            } else {
                ASSERT_FALSE(order.empty());
                EXPECT_EQ(order.front(), c.order.front());
            }
        }
    }
}

TEST(InjAlarmTable, NumbersWithoutInjectorsWriteNothing)
{
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    const uint64_t mark = e.Mark();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(e.Write([] {
        ppParamTxInjAlarmTypeInt[0]->Write(108, 0);
        ppParamTxInjAlarm[0]->Write(true, 0);
    }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No alarm Exec Registered\n");
    for (const std::string& t : e.Generic().Traffic(mark))
        EXPECT_NE(t[0], 'W') << t;
}

// Instance 1's transaction, as a remote line on its own port makes it.
bool WriteInstance1(const std::function<void()>& writes)
{
    CWriteTransaction transaction(ppParameterManager[1], 0);
    writes();
    return transaction.Commit();
}

TEST(InjTableInstances, InstanceOneIsBoundToItsOwnRegisters)
{
    berttest::CDualInjEngine e;
    ASSERT_TRUE(e.IsReady());
    ASSERT_EQ(e.Control("errgen 1 2 busy 0"), "ok");
    ASSERT_EQ(e.Control("errgen 1 1 busy 0"), "ok");
    ASSERT_TRUE(WriteInstance1([] {
        ppParamTxInjErrorTypeInt[1]->Write(57, 0);
        ppParamTxInjErrorFlow[1]->Write(INJ_FLOW_SNG, 0);
        ppParamTxInjError[1]->Write(true, 0);
    }));
    EXPECT_EQ(Generator(e, 2, 1), Expect(8192, 0, 1, 0, 1));
    EXPECT_EQ(Written(e, "TxCodeError", 1), 1u);
    EXPECT_EQ(Generator(e, 2, 0), "n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
    EXPECT_EQ(Written(e, "TxCodeError", 0), 0u);
    // Tandem connection 4's BIP of instance 1: its injector at 6 + 3.
    ASSERT_TRUE(WriteInstance1([] { ppParamTxInjErrorTypeInt[1]->Write(8 + 3, 0); }));
    EXPECT_EQ(Generator(e, 1, 1), Expect(8, 8, 1, 0, 1));
    EXPECT_EQ(Written(e, "TxOtu1TcmBip8Err", 1, 3), 1u);
    EXPECT_EQ(Written(e, "TxOtu1TcmBip8Err", 0, 3), 0u);
    EXPECT_EQ(Written(e, "TxCodeError", 1), 0u);
    // And an alarm: 45 Mbit/s AIS on instance 1 alone.
    ASSERT_TRUE(WriteInstance1([] {
        ppParamTxInjAlarmTypeInt[1]->Write(126, 0);
        ppParamTxInjAlarm[1]->Write(true, 0);
    }));
    EXPECT_EQ(Written(e, "Tx45MAisErr", 1), 1u);
    EXPECT_EQ(Written(e, "Tx45MAisErr", 0), 0u);
    ASSERT_TRUE(WriteInstance1([] {
        ppParamTxInjAlarm[1]->Write(false, 0);
        ppParamTxInjError[1]->Write(false, 0);
    }));
    EXPECT_EQ(Written(e, "Tx45MAisErr", 1), 0u);
}

}  // namespace
