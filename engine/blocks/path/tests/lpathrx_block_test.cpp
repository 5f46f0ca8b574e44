// The low-order path receiver over the stand-in, passes run by hand: a fresh
// instance's configuration lines and limits, the structure flags, label and
// label limit of every VC type, the refusals while a test runs, and two
// instances built and torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxDrivers.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LpLabelAuto.h"
#include "engine/blocks/path/tests/support/LPathRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::Numbers;
using hpathrxtest::SPath;
using lpathrxtest::CLPathRxEngine;

// The refusal's first message, or "(accepted)".
std::string Refused(CLPathRxEngine& engine, const std::function<void()>& write)
{
    if (engine.Write(write))
        return "(accepted)";
    const std::vector<std::string> messages = engine.Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

TEST(LPathRxParams, FreshInstanceHoldsTheDefaults)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::LPathRx), std::vector<std::string>{})
        << "no low-order path on a fresh PDH line";
    EXPECT_EQ(ppParamRxSdhLpTraceLen[0]->getValueString(0), std::string("16BYTES"));
    EXPECT_FALSE(ppParamRxSdhLpTim[0]->Read(0));
    EXPECT_TRUE(ppParamRxSdhLpPlm[0]->Read(0));
    EXPECT_EQ(ppParamRxSdhLpLabel[0]->Read(0), 2);
    for (CUint8Parameter** channel : {ppParamRxTug3ChanLp, ppParamRxTug2Chan, ppParamRxTu12Chan, ppParamRxTu11Chan})
        EXPECT_EQ(channel[0]->Read(0), 1);
    // The traces at their full stored lengths.
    EXPECT_EQ(ppParamRxSdhLpTrace64[0]->getLen(), 62u);
    EXPECT_EQ(ppParamRxSdhLpTrace16[0]->getLen(), 15u);

    // A VC-12 in an AU-4: the settings that apply are saved.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::LPathRx),
              (std::vector<std::string>{
                  "EnumParam RX:SDH:LP:TRACE:LEN V U 0",
                  "BoolParam RX:SDH:LP:TIM V U 0",
                  "BoolParam RX:SDH:LP:PLM V U 1",
                  "Uint8ArrayParam RX:SDH:LP:TRACE16 V U 15" + Numbers("QUOR LP" + std::string(8, ' ')),
                  "Uint8Param RX:SDH:LP:LABEL V U 2",
                  "Uint8Param RX:SDH:TUG3:CHAN:LP V U 1",
                  "Uint8Param RX:SDH:TUG2:CHAN V U 1",
                  "Uint8Param RX:SDH:TU12:CHAN V U 1",
              }));
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpTraceLen[0]->Write(LP_LEN_64BYTES, 0); }));
    const std::vector<std::string> lines = engine.Generic().BlockParameterLines(EBlock::LPathRx);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "Uint8ArrayParam RX:SDH:LP:TRACE64 V U 62" + Numbers("QUOR LP" + std::string(55, ' ')));
}

TEST(LPathRxParams, LabelLimitFollowsTheStructureInTheSameTransaction)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxSdhLpLabelMax[0]->Read(0), 7);
    EXPECT_EQ(Refused(engine, [] { ppParamRxSdhLpLabel[0]->Write(8, 0); }),
              "Number RX:SDH:LP:LABEL out of range 0<8<7");
    EXPECT_EQ(ppParamRxSdhLpLabel[0]->Read(0), 2);
    EXPECT_EQ(Refused(engine, [] { ppParamRxSdhLpLabel[0]->Write(7, 0); }), "(accepted)");
    // The VC-3 and its C2 label in one transaction: the new limit counts.
    EXPECT_EQ(Refused(engine,
                      [] {
                          ppParamRxSdhVcType[0]->Write(VC3, 0);
                          ppParamRxSdhLpLabel[0]->Write(254, 0);
                      }),
              "(accepted)");
    EXPECT_EQ(ppParamRxSdhLpLabelMax[0]->Read(0), 255);
    EXPECT_EQ(ppParamRxSdhLpLabel[0]->Read(0), 254) << "the written label stands";
    // Back to a VC-12 with a C2-sized label in the same transaction.
    EXPECT_EQ(Refused(engine,
                      [] {
                          ppParamRxSdhVcType[0]->Write(VC12, 0);
                          ppParamRxSdhLpLabel[0]->Write(200, 0);
                      }),
              "Number RX:SDH:LP:LABEL out of range 0<200<7");
    EXPECT_EQ(ppParamRxSdhVcType[0]->Read(0), VC3) << "nothing changed";
}

TEST(LPathRxParams, ChannelNumbersOutsideTheirRangesAreRefused)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    const struct {
        CUint8Parameter** channel;
        uint8_t value;
        const char* message;
    } cases[] = {
        {ppParamRxTu12Chan, 0, "Number RX:SDH:TU12:CHAN out of range 1<0<3"},
        {ppParamRxTu12Chan, 4, "Number RX:SDH:TU12:CHAN out of range 1<4<3"},
        {ppParamRxTug2Chan, 0, "Number RX:SDH:TUG2:CHAN out of range 1<0<7"},
        {ppParamRxTug2Chan, 8, "Number RX:SDH:TUG2:CHAN out of range 1<8<7"},
        {ppParamRxTug3ChanLp, 4, "Number RX:SDH:TUG3:CHAN:LP out of range 1<4<3"},
        {ppParamRxTu11Chan, 5, "Number RX:SDH:TU11:CHAN out of range 1<5<4"},
    };
    const std::string before = engine.Generic().Saved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CUint8Parameter* channel = c.channel[0];
        const uint8_t value = c.value;
        EXPECT_EQ(Refused(engine, [channel, value] { channel->Write(value, 0); }), c.message);
        EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
    }
    EXPECT_EQ(Refused(engine,
                      [] {
                          ppParamRxTug3ChanLp[0]->Write(3, 0);
                          ppParamRxTug2Chan[0]->Write(7, 0);
                          ppParamRxTu12Chan[0]->Write(3, 0);
                          ppParamRxTu11Chan[0]->Write(4, 0);
                      }),
              "(accepted)");
}

struct SStructure {
    bool tu3, tu3Lp, tu12, tu11, vc12, vc11, lom;
};

void ExpectStructure(const SStructure& s)
{
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhTu3, s.tu3),
        SLOT_EXPECT(ppParamRxSdhTu3Lp, s.tu3Lp),
        SLOT_EXPECT(ppParamRxSdhTu12, s.tu12),
        SLOT_EXPECT(ppParamRxSdhTu11, s.tu11),
        SLOT_EXPECT(ppParamRxSdhVc12, s.vc12),
        SLOT_EXPECT(ppParamRxSdhVc11, s.vc11),
        SLOT_EXPECT(ppParamRxSdhContainsLom, s.lom),
        SLOT_EXPECT(ppParamRxSdhLp, s.tu3 || s.tu12 || s.tu11),
    });
}

// The structures the engine receives, with the label (mapped, bulk) and its limit.
TEST(LPathRxAutos, StructureFlagsLabelAndLimitOfEachVcType)
{
    const struct {
        const char* name;
        int32_t auType;
        int32_t vcType;
        SStructure flags;
        int mapped, bulk;  // -1: the label stays
        uint8_t limit;
    } cases[] = {
        {"VC-3 in AU-4", AU4, VC3, {true, true, false, false, false, false, false}, 4, 254, 255},
        {"VC-3 in AU-3", AU3, VC3, {false, false, false, false, false, false, false}, -1, -1, 255},
        {"VC-12 in AU-4", AU4, VC12, {false, true, true, false, true, false, true}, 2, 6, 7},
        {"VC-12 in AU-3", AU3, VC12, {false, false, true, false, true, false, true}, 2, 6, 7},
        {"TU-11 in AU-3", AU3, TU11_VC11, {false, false, false, true, false, true, true}, 2, 6, 7},
        {"VC-4", AU4, VC4, {false, false, false, false, false, false, false}, -1, -1, 255},
    };
    for (const auto& c : cases) {
        for (bool bulk : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bulk ? ", bulk" : ""));
            CLPathRxEngine engine;
            ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpLabel[0]->Write(5, 0); }));
            ASSERT_TRUE(engine.Receive({STM1, c.auType, c.vcType, bulk})) << engine.Generic().Refusal();
            ExpectStructure(c.flags);
            const int label = bulk ? c.bulk : c.mapped;
            EXPECT_EQ(ppParamRxSdhLpLabel[0]->Read(0), label < 0 ? 5 : label);
            EXPECT_EQ(ppParamRxSdhLpLabelMax[0]->Read(0), c.limit);
        }
    }
    // The VC-4-4c and VC-4-16c carry no low-order path either.
    CLPathRxEngine engine;
    for (const SPath& path : {SPath{STM4, AU4, VC4_4C, true}, SPath{STM16, AU4, VC4_16C, true}}) {
        ASSERT_TRUE(engine.Receive(path)) << engine.Generic().Refusal();
        ExpectStructure({false, false, false, false, false, false, false});
    }
}

// The generic receiver refuses a VC-11 in a TU-12 under both AU types; its
// rows are checked over a VC type and flags the test makes.
TEST(LPathRxAutos, Tu12Vc11RowsOverTestMadeParameters)
{
    CLPathRxEngine engine;
    // Relaxing either rule shows here which tests must follow.
    const struct {
        int32_t au;
        const char* message;
    } refusals[] = {{AU4, "Invalid AU/VC Rate combination"}, {AU3, "Invalid VC/AU Rate combination"}};
    for (const auto& r : refusals) {
        EXPECT_FALSE(engine.Receive({STM1, r.au, TU12_VC11}));
        EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{r.message});
    }

    auto flag = [] { return std::make_unique<CBoolParameter>(ppParameterManager[0], nullptr, nullptr, false); };
    std::unique_ptr<CBoolParameter> au4 = flag(), contains = flag();
    std::unique_ptr<CEnumParameter> vcType(new CEnumParameter(ppParameterManager[0], 7, nullptr, nullptr, nullptr, 0));
    struct SRow {
        const char* flag;
        std::vector<int32_t> types;
        CBoolParameter* qualifier;
        std::unique_ptr<CBoolParameter> output;
        std::unique_ptr<CBoolAndEnumListAuto> autoRow;
    };
    std::vector<SRow> rows;
#define LPATHRX_STRUCTURE(Auto, Flag, Qualifier, VcTypes)                                      \
    rows.push_back({#Flag,                                                                     \
                    {SLOT_UNPAREN VcTypes, -1},                                                \
                    std::string(#Qualifier) == "ppParamRxSdhAu4" ? au4.get() : contains.get(), \
                    flag(),                                                                    \
                    {}});
#include "engine/blocks/path/LPathRxStructure.def"
    for (SRow& row : rows)
        row.autoRow = std::make_unique<CBoolAndEnumListAuto>(row.qualifier, vcType.get(), row.types.data(),
                                                             row.output.get(), kWhenSet);
    std::unique_ptr<CBoolParameter> lp = flag(), bulk = flag();
    std::unique_ptr<CUint8Parameter> label(new CUint8Parameter(ppParameterManager[0], nullptr, nullptr, 0, 255, 0));
    CLpLabelAuto labelAuto(lp.get(), bulk.get(), vcType.get(), label.get());

    for (bool inAu4 : {true, false}) {
        SCOPED_TRACE(inAu4 ? "AU-4" : "AU-3");
        ASSERT_TRUE(engine.Generic().Transaction(
            {{contains.get(), true}, {au4.get(), inAu4}, {vcType.get(), VC_TU12_VC11}, {lp.get(), true}}));
        for (const SRow& row : rows) {
            SCOPED_TRACE(row.flag);
            const std::string name = row.flag;
            const bool expected = name == "ppParamRxSdhTu12" || name == "ppParamRxSdhVc11" ||
                                  name == "ppParamRxSdhContainsLom" || (name == "ppParamRxSdhTu3Lp" && inAu4);
            EXPECT_EQ(row.output->Read(0), expected);
        }
        EXPECT_EQ(label->Read(0), 2);
        ASSERT_TRUE(engine.Generic().Transaction({{bulk.get(), true}}));
        EXPECT_EQ(label->Read(0), 6);
        ASSERT_TRUE(engine.Generic().Transaction({{bulk.get(), false}, {vcType.get(), VC_VC4}}));
    }
}

TEST(LPathRxAutos, TimAndPlmPerContainerAndTheTraceInUse)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhLpTimEn, false),
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc12, false),
        SLOT_EXPECT(ppParamRxSdhLpPlmEn, true),
        SLOT_EXPECT(ppParamRxSdhLpPlmEnVc12, true),
        SLOT_EXPECT(ppParamRxSdhLpPlmEnVc3, false),
        SLOT_EXPECT(ppParamRxSdhLpPlmEnVc11, false),
        SLOT_EXPECT(ppParamRxSdhLpTraceLen16, true),
        SLOT_EXPECT(ppParamRxSdhLpTraceLen64, false),
    });
    ASSERT_TRUE(engine.Write([] {
        ppParamRxSdhLpTim[0]->Write(true, 0);
        ppParamRxSdhLpTraceLen[0]->Write(LP_LEN_64BYTES, 0);
    }));
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhLpTimEn, true),
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc12, true),
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc3, false),
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc11, false),
        SLOT_EXPECT(ppParamRxSdhLpTraceLen16, false),
        SLOT_EXPECT(ppParamRxSdhLpTraceLen64, true),
    });
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC3})) << engine.Generic().Refusal();
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc3, true),
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc12, false),
        SLOT_EXPECT(ppParamRxSdhLpPlmEnVc3, true),
    });
    ASSERT_TRUE(engine.Receive({STM1, AU3, TU11_VC11})) << engine.Generic().Refusal();
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc11, true),
        SLOT_EXPECT(ppParamRxSdhLpPlmEnVc11, true),
        SLOT_EXPECT(ppParamRxSdhLpTimEnVc3, false),
    });
    // No SDH: no trace in use, no low-order path.
    ASSERT_TRUE(engine.Write([] { ppParamRxLine[0]->Write(PDH, 0); })) << engine.Generic().Refusal();
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhLpTraceLen64, false),
        SLOT_EXPECT(ppParamRxSdhLp, false),
        SLOT_EXPECT(ppParamRxSdhLpTimEn, false),
    });
}

TEST(LPathRxRules, SelectionAndExpectedOverheadAreRefusedWhileATestRuns)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    engine.StartMeasurement();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> same;
        const char* message;
    } cases[] = {
        {"trace 64", [] { ppParamRxSdhLpTrace64[0]->Write(3, 'X', 0); },
         [] { ppParamRxSdhLpTrace64[0]->Write(3, 'R', 0); }, "Can't change LP Trace whilst running"},
        {"trace 16", [] { ppParamRxSdhLpTrace16[0]->Write(0, 'X', 0); },
         [] { ppParamRxSdhLpTrace16[0]->Write(0, 'Q', 0); }, "Can't change LP Trace whilst running"},
        {"trace length", [] { ppParamRxSdhLpTraceLen[0]->Write(1, 0); }, [] { ppParamRxSdhLpTraceLen[0]->Write(0, 0); },
         "Can't change LP Trace whilst running"},
        {"LP-TIM", [] { ppParamRxSdhLpTim[0]->Write(true, 0); }, [] { ppParamRxSdhLpTim[0]->Write(false, 0); },
         "Can't change LP TIM whilst running"},
        {"LP-PLM", [] { ppParamRxSdhLpPlm[0]->Write(false, 0); }, [] { ppParamRxSdhLpPlm[0]->Write(true, 0); },
         "Can't change LP PLM whilst running"},
        {"label", [] { ppParamRxSdhLpLabel[0]->Write(5, 0); }, [] { ppParamRxSdhLpLabel[0]->Write(2, 0); },
         "Can't change LP Label whilst running"},
        {"TUG-3", [] { ppParamRxTug3ChanLp[0]->Write(2, 0); }, [] { ppParamRxTug3ChanLp[0]->Write(1, 0); },
         "Can't change TUG3 Chan whilst running"},
        {"TUG-2", [] { ppParamRxTug2Chan[0]->Write(2, 0); }, [] { ppParamRxTug2Chan[0]->Write(1, 0); },
         "Can't change TUG2 Chan whilst running"},
        {"TU-12", [] { ppParamRxTu12Chan[0]->Write(2, 0); }, [] { ppParamRxTu12Chan[0]->Write(1, 0); },
         "Can't change TUG12 Chan whilst running"},
        {"TU-11", [] { ppParamRxTu11Chan[0]->Write(2, 0); }, [] { ppParamRxTu11Chan[0]->Write(1, 0); },
         "Can't change TUG11 Chan whilst running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refused(engine, c.change), c.message);
        EXPECT_EQ(Refused(engine, c.same), "(accepted)");
    }
    engine.StopMeasurement();
    EXPECT_EQ(Refused(engine, [] { ppParamRxSdhLpLabel[0]->Write(5, 0); }), "(accepted)");
    EXPECT_EQ(Refused(engine, [] { ppParamRxSdhLpTraceLen[0]->Write(1, 0); }), "(accepted)");
}

TEST(LPathRxBuild, TwoInstancesBuildAndTearDown)
{
    CLPathRxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    EXPECT_NE(ppParamRxTu11Chan[1], nullptr);
    EXPECT_NE(ppAlarmResultSdhLpRfi[1], nullptr);
    EXPECT_NE(ppResultSdhLpTrace[1], nullptr);
    EXPECT_NE(ppSampleSdhLpTraceVc11[1], nullptr);
    EXPECT_NE(ppSdhRxPlmDriverVc3Lp[1], nullptr);
    // The second instance's structure is its own.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamRxSdhTu12[0]->Read(0));
    EXPECT_FALSE(ppParamRxSdhTu12[1]->Read(0));
}

}  // namespace

#undef LPATHRX_STRUCTURE
