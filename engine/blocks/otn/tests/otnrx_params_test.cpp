// The OTN receiver's configuration: defaults and their saved lines, the
// label that follows the mapping, the derived enables, and the settings
// refused while a measurement runs.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnLabelAuto.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/tests/support/OtnRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using otnrxtest::COtnRxEngine;
using otnrxtest::kUser;
using namespace blocktest::values;

std::string Text(const CUint8ArrayParameter* p)
{
    // Takes the full length of the parameter, zero bytes included, so a short trace compares equal
    // only to a text with its padding written out.
    std::string text;
    for (uint32_t k = 0; k < p->getLen(); ++k)
        text += static_cast<char>(p->Read(k, 0));
    return text;
}

// A configuration line of a byte array as the configuration text writes it.
std::string ArrayLine(const char* key, const std::string& bytes)
{
    // For the key K and the bytes "AB" this gives "Uint8ArrayParam K V U 2,65,66". The length
    // comes from the text, so a padded trace has to be passed with its zeros.
    std::string line = std::string("Uint8ArrayParam ") + key + " V U " + std::to_string(bytes.size());
    // Unsigned, so that a byte of 128 or more would be printed as 200 and not as a negative
    // number.
    for (unsigned char c : bytes)
        line += "," + std::to_string(c);
    return line;
}

// The lines of this block's keys (the receiver's own OTN rate and mapping left out).
std::vector<std::string> OtnLines(const COtnRxEngine& engine)
{
    std::vector<std::string> lines;
    for (const std::string& line : engine.BlockLines()) {
        std::istringstream words(line);
        std::string kind, key;
        // The key is the second word of a line, whatever the kind of parameter. The values after
        // it are not needed for the choice.
        words >> kind >> key;
        // rfind with position 0 tests for a prefix. "RX:OT" covers the RX:OTN and RX:OTU keys
        // together, which is why the two keys that belong to the generic receiver have to be taken
        // out by name.
        if ((key.rfind("RX:OT", 0) == 0 || key.rfind("RX:OD", 0) == 0 || key.rfind("RX:OP", 0) == 0) &&
            key != "RX:OTN:RATE" && key != "RX:OTN:MAP")
            lines.push_back(line);
    }
    return lines;
}

// Both texts are exactly 15 characters, the full length of an identifier, so they compare without
// padding.
const std::string kSapi = "QUOR SAPI TRACE";
const std::string kDapi = "QUOR DAPI TRACE";

TEST(OtnRxParams, FreshInstanceHoldsTheDefaultTracesSwitchesAndLabel)
{
    COtnRxEngine engine;
    EXPECT_EQ(Text(ppParamRxOtuTtiSapi[0]), kSapi);
    EXPECT_EQ(Text(ppParamRxOtuTtiDapi[0]), kDapi);
    EXPECT_EQ(Text(ppParamRxOtuTtiUser[0]), kUser);
    EXPECT_EQ(Text(ppParamRxOduTtiSapi[0]), kSapi);
    EXPECT_EQ(Text(ppParamRxOduTtiDapi[0]), kDapi);
    EXPECT_EQ(Text(ppParamRxOduTtiUser[0]), kUser);
    EXPECT_TRUE(ppParamRxOtnScramble[0]->Read(0));
    EXPECT_TRUE(ppParamRxOtnFec[0]->Read(0));
    EXPECT_FALSE(ppParamRxOtuTim[0]->Read(0));
    EXPECT_FALSE(ppParamRxOduTim[0]->Read(0));
    EXPECT_FALSE(ppParamRxOpuPlm[0]->Read(0));
    // 0xFE is also the label of the PRBS mapping, so a fresh label does not show whether the auto
    // has run.
    EXPECT_EQ(ppParamRxOpuLabel[0]->Read(0), 0xFE);
    // Not OTN: the settings are invalid at their defaults and not saved.
    EXPECT_TRUE(OtnLines(engine).empty());
    EXPECT_EQ(ppParamRxOtnLine[0]->Read(0), false);
}

TEST(OtnRxParams, OtnLineSavesTheTenSettingsAndLoadsThemBack)
{
    COtnRxEngine engine;
    ASSERT_TRUE(engine.SelectOtu1()) << engine.Refusal();
    // The comparison covers the order of the lines as well as their values, so moving a parameter
    // within the saved text fails here. 254 is the label 0xFE in decimal.
    const std::vector<std::string> expected = {
        "BoolParam RX:OTN:SCRAMB V U 1",     "BoolParam RX:OTN:FEC V U 1",        ArrayLine("RX:OTU:TTI:SAPI", kSapi),
        ArrayLine("RX:OTU:TTI:DAPI", kDapi), ArrayLine("RX:OTU:TTI:USER", kUser), "BoolParam RX:OTU:TIM V U 0",
        ArrayLine("RX:ODU:TTI:SAPI", kSapi), ArrayLine("RX:ODU:TTI:DAPI", kDapi), ArrayLine("RX:ODU:TTI:USER", kUser),
        "BoolParam RX:ODU:TIM V U 0",        "Uint8Param RX:OPU:LABEL V U 254",   "BoolParam RX:OPU:PLM V U 0",
    };
    EXPECT_EQ(OtnLines(engine), expected);

    // Changed, saved, reset and loaded: the same values again.
    ASSERT_EQ(engine.Line(":RX:OTU:TTI:SAPI \"NEW SAPI\";:RX:ODU:TIM TRUE;:RX:OPU:LABEL 7;"), otnrxtest::Replies{});
    const std::string saved = engine.Saved();
    // Without the reset the load would find the changed values still in place and prove nothing.
    // The check below confirms that they are gone.
    ppParameterManager[0]->Reset(0);
    EXPECT_EQ(Text(ppParamRxOtuTtiSapi[0]), kSapi);
    std::istringstream in(saved);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true));
    // The new text has 8 characters, so 7 zeros fill the field of 15 and nothing of the longer
    // default remains.
    EXPECT_EQ(Text(ppParamRxOtuTtiSapi[0]), std::string("NEW SAPI") + std::string(7, '\0'));
    EXPECT_TRUE(ppParamRxOduTim[0]->Read(0));
    EXPECT_EQ(ppParamRxOpuLabel[0]->Read(0), 7);
    // Saving once more and comparing the whole text also covers the settings that are not checked
    // one by one.
    EXPECT_EQ(engine.Saved(), saved);
}

TEST(OtnRxParams, LabelFollowsTheMappingUnlessWrittenInTheSameTransaction)
{
    COtnRxEngine engine;
    ASSERT_TRUE(engine.SelectOtu1());
    // G.709 payload types: bit-synchronous CBR 0x03, asynchronous CBR 0x02, PRBS 0xFE.
    const struct {
        int32_t mapping;
        uint8_t label;
    } cases[] = {{SYNC, 0x03}, {ASYNC, 0x02}, {PRBS, 0xFE}, {ASYNC, 0x02}};
    // PRBS comes after ASYNC so that 0xFE is a real change from 0x02; a fresh label would already
    // hold it. ASYNC is reached twice, once from SYNC and once from PRBS.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapping);
        ASSERT_TRUE(engine.Transaction({{ppParamRxOtnMapping, c.mapping}})) << engine.Refusal();
        EXPECT_EQ(ppParamRxOpuLabel[0]->Read(0), c.label);
    }
    // A label written with the mapping wins.
    {
        // The mapping stands at ASYNC here, so writing SYNC is a change that would give 0x03 by
        // itself. 0x44 belongs to none of the mappings, so it can only come from the direct write.
        CWriteTransaction t(ppParameterManager[0], 0);
        ppParamRxOtnMapping[0]->Write(SYNC, 0);
        ppParamRxOpuLabel[0]->Write(0x44, 0);
        ASSERT_TRUE(t.Commit());
    }
    EXPECT_EQ(ppParamRxOtnMapping[0]->Read(0), SYNC);
    EXPECT_EQ(ppParamRxOpuLabel[0]->Read(0), 0x44);
}

TEST(OtnRxParams, Odu0MappingsKeepTheLabel)
{
    // The receiver's mapping does not take the ODU0 values; the auto on its
    // own keeps the label for them.
    COtnRxEngine engine;
    ASSERT_EQ(engine.Line(":RX:OPU:LABEL 9;"), otnrxtest::Replies{});
    // Local parameters take the place of the receiver's own, which would not accept 3 and 4.
    CEnumParameter mapping(ppParameterManager[0], 5, nullptr, nullptr, nullptr, 0);
    CUint8Parameter label(ppParameterManager[0], nullptr, nullptr, 9, 255, 0);
    // Declared after the two parameters it points to, so it is destroyed before them.
    COtnLabelAuto labelAuto(&mapping, &label);
    for (int32_t odu0 : {3, 4}) {
        SCOPED_TRACE(odu0);
        CWriteTransaction t(ppParameterManager[0], 0);
        mapping.Write(odu0, 0);
        // ReadNew gives the value pending in the open transaction, which is where the auto would
        // already have changed it.
        EXPECT_EQ(label.ReadNew(0), 9);
        // Drops the pending mapping, so the second value starts from the same state as the first.
        t.Recover();
    }
}

TEST(OtnRxParams, DerivedEnablesFollowTheSwitchesAndTheLine)
{
    COtnRxEngine engine;
    // The three switches are on before the line is OTN, so the change of line alone has to raise
    // the enables later. FEC needs no command because it is on by default.
    ASSERT_EQ(engine.Line(":RX:OTU:TIM TRUE;:RX:ODU:TIM TRUE;:RX:OPU:PLM TRUE;"), otnrxtest::Replies{});
    struct SFlag {
        const char* name;
        CBoolParameter** flag;
    };
    const SFlag flags[] = {
        {"OTU TIM", ppParamRxOtuTimEn},
        {"ODU TIM", ppParamRxOduTimEn},
        {"OPU PLM", ppParamRxOpuPlmEn},
        {"OTU TIM, OTU-1", ppParamRxOtuTimEnOtu1},
        {"ODU TIM, OTU-1", ppParamRxOduTimEnOtu1},
        {"OPU PLM, OTU-1", ppParamRxOpuPlmEnOtu1},
        {"FEC, OTU-1", ppParamRxOtnFecOtu1},
    };
    // A switch that is on does not raise its enable as long as the line is not OTN.
    for (const SFlag& f : flags) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.flag[0]->Read(0)) << "not OTN";
    }
    ASSERT_TRUE(engine.SelectOtu1());
    for (const SFlag& f : flags) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(f.flag[0]->Read(0)) << "OTN at OTU-1, no switch written";
    }
    ASSERT_EQ(engine.Line(":RX:OTU:TIM FALSE;:RX:OTN:FEC FALSE;"), otnrxtest::Replies{});
    // Both forms of the OTU TIM enable fall with their switch, while the ODU TIM enable keeps its
    // value: each follows its own switch only.
    EXPECT_FALSE(ppParamRxOtuTimEn[0]->Read(0));
    EXPECT_FALSE(ppParamRxOtuTimEnOtu1[0]->Read(0));
    EXPECT_FALSE(ppParamRxOtnFecOtu1[0]->Read(0));
    EXPECT_TRUE(ppParamRxOduTimEnOtu1[0]->Read(0));
}

TEST(OtnRxRules, SettingsRefusedWhileRunningChangeNothing)
{
    const struct {
        const char* line;
        const char* message;  // null: accepted
    } cases[] = {
        {":RX:OTU:TTI:SAPI \"X\";", "Can't change OTU TTI SAPI whilst running"},
        {":RX:OTU:TTI:DAPI \"X\";", "Can't change OTU TTI DAPI whilst running"},
        {":RX:OTU:TTI:USER \"X\";", "Can't change OTU TTI USER whilst running"},
        {":RX:OTU:TIM TRUE;", "Can't change OTU TIM whilst running"},
        {":RX:ODU:TTI:SAPI \"X\";", "Can't change ODU TTI SAPI whilst running"},
        {":RX:ODU:TTI:DAPI \"X\";", "Can't change ODU TTI DAPI whilst running"},
        {":RX:ODU:TTI:USER \"X\";", "Can't change ODU TTI USER whilst running"},
        {":RX:ODU:TIM TRUE;", "Can't change ODU TIM whilst running"},
        {":RX:OPU:LABEL 3;", "Can't change OPU LABEL whilst running"},
        {":RX:OPU:PLM TRUE;", "Can't change OPU PLM whilst running"},
        {":RX:OTN:SCRAMB FALSE;", nullptr},
        {":RX:OTN:FEC FALSE;", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new engine for each case, because the accepted settings change the configuration and a
        // measurement is left running.
        COtnRxEngine engine;
        ASSERT_TRUE(engine.SelectOtu1());
        ASSERT_TRUE(engine.Steps({{{ppParamMeasure, true}}})) << engine.Refusal();
        // Taken after the start, so the running measurement is part of both texts and only the
        // line under test can make them differ.
        const std::string saved = engine.Saved();
        // Another setting of the same line goes back with the refused one.
        const otnrxtest::Replies replies = engine.Line(std::string(":RX:OTN:SCRAMB FALSE;") + c.line);
        if (c.message == nullptr) {
            EXPECT_EQ(replies, otnrxtest::Replies{});
            // The leading command turns the descrambler off from its default of on, so the saved
            // text has to differ.
            EXPECT_NE(engine.Saved(), saved);
            continue;
        }
        EXPECT_EQ(replies, otnrxtest::Replies{"FAIL"});
        // The reply is a bare FAIL; the reason is found in the engine's messages.
        EXPECT_EQ(engine.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(engine.Saved(), saved);
    }
    // Stopping and changing in one transaction passes.
    COtnRxEngine engine;
    ASSERT_TRUE(engine.SelectOtu1());
    ASSERT_TRUE(engine.Steps({{{ppParamMeasure, true}}}));
    // The rule has to judge the state the transaction would leave behind. If it looked at the
    // measurement still running at that moment, this would be refused.
    EXPECT_TRUE(engine.Transaction({{ppParamMeasure, false}, {ppParamRxOtuTim, true}})) << engine.Refusal();
    EXPECT_TRUE(ppParamRxOtuTim[0]->Read(0));
}

}  // namespace
