// The Measurements tab's analysis rows on the whole engine: each row's
// performance object and widget, the rows each performance type shows (the
// G.821 allocation with the pattern test), the types offered, the level
// lists in SDH and SONET naming taken when the sheet is built, every row
// title in the language the sheet is built in, a float allocation and
// multiplier typed and written, and typed texts refused.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CComboBox.h"
#include "module-ui/setup/CMeasurementSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using M = CMeasurementSetup;
using namespace blocktest::values;
using Names = std::vector<std::string>;
using Slots = std::vector<int>;

// The engine's "RX:PERF:TYPE" values.
enum { NONE, G821, G826, G828, G829, M2100, M2101 };

// The tests reach the sheet through Sheet() each time they need it, because Rebuild() replaces it
// and a pointer kept from before would be stale.
class MeasurementAnalysis : public signaltest::SignalFrame {
protected:
    // Opens the page on first use and returns the existing one afterwards. The result is null if
    // opening did not produce a setup page.
    CBrennSetupPage* Page()
    {
        if (!SetupPage())
            Open(41111);
        return SetupPage();
    }
    // Enters the Measurements tab if its sheet does not exist yet, so a test needs no explicit
    // opening step. An existing sheet is returned as it is, without being refreshed.
    CMeasurementSetup* Sheet()
    {
        CBrennSetupPage* page = Page();
        if (page && page->getMeasurementSetup() == nullptr) {
            page->onTabChangeNotify(CBrennSetupPage::TAB_MEASUREMENT, 1);
            Pump();
        }
        return page ? page->getMeasurementSetup() : nullptr;
    }
    // Leaves the tab and enters it again: a new sheet.
    CMeasurementSetup* Rebuild()
    {
        // Makes sure the tab has been entered, so that the change to the General tab below really
        // leaves it. The final Sheet() then finds no sheet and builds one.
        Sheet();
        Page()->onTabChangeNotify(CBrennSetupPage::TAB_GENERAL, 2);
        Pump();
        return Sheet();
    }
    // The frame relays a widget's notice to the page as 0x2001.
    void Refresh()
    {
        // Pending events are handled before the notice is given, and those it causes are handled
        // afterwards, so callers see the settled rows.
        Pump();
        Page()->onCommand(0, 0x2001, nullptr);
        Pump();
    }
    // Collects the rows that own a window, from ANALYSIS to the end. Rows before ANALYSIS are left
    // out, and the result is in ascending slot order, which the expected lists must match.
    Slots Shown()
    {
        Slots out;
        for (int i = M::ANALYSIS; i < M::ROWS; ++i)
            if (CGuiObject* w = Sheet()->getRow(i))
                if (w->getHwnd() != HWND_INVALID)
                    out.push_back(i);
        return out;
    }
    // Gives null for a slot whose widget is not an enumerated one, as well as for an empty slot.
    CGuiEnumParameter* Enum(int slot) { return dynamic_cast<CGuiEnumParameter*>(Sheet()->getRow(slot)); }
    // A choice through the drop-down, as the user makes it.
    void Choose(int slot, int value)
    {
        CGuiEnumParameter* w = Enum(slot);
        ASSERT_NE(nullptr, w);
        // The value is passed as the notification code of the widget's own control, so the choice
        // takes the widget's path to the engine, refusals included. A direct write to the
        // parameter would bypass that.
        w->onCommand(CGuiEnumParameter::CONTROL_ID, static_cast<unsigned>(value), nullptr);
        Refresh();
    }
    // Lists the texts in drop-down order. A null text becomes "(null)", since building a
    // std::string from a null pointer is undefined, and a missing widget gives an empty list.
    Names Offered(int slot)
    {
        Names out;
        if (CGuiEnumParameter* w = Enum(slot))
            for (int i = 0; i < w->getChoiceCount(); ++i)
                out.emplace_back(w->getChoices()[i].text ? w->getChoices()[i].text : "(null)");
        return out;
    }
    void Type(int slot, const char* text)
    {
        setuptest::TypeText(Sheet()->getRow(slot), text);
        Refresh();
    }
    // Reads what the edit field displays, not the parameter, so a test can compare both. Without
    // an edit field the result is empty.
    std::string Caption(int slot)
    {
        char text[32] = "";
        if (auto* w = dynamic_cast<CGuiEditParameter*>(Sheet()->getRow(slot)))
            if (w->getEdit())
                w->getEdit()->getCaption(text, sizeof text);
        return text;
    }
    // An STM-1 line with a VC-12 in the given naming (AU-4 in SDH), the
    // pattern test on, a timed test: every level can be evaluated.
    void SdhLine(bool sonet)
    {
        // The line type, port and naming are written before the rates and containers. The AU type
        // is written for SDH naming alone. A failed ASSERT in a helper like this ends the helper
        // and not the test, which is why tests also check the engine's value after a choice.
        ASSERT_TRUE(Write([&] {
            ppParamRxLine[0]->Write(SDH, 0);
            ppParamRxPortType[0]->Write(OPT, 0);
            ppParamSonetMode[0]->Write(sonet, 0);
            ppParamRxSdhRate[0]->Write(STM1, 0);
            if (!sonet)
                ppParamRxSdhAuType[0]->Write(AU4, 0);
            ppParamRxSdhVcType[0]->Write(VC12, 0);
            ppParamRxPrbsOos[0]->Write(true, 0);
        })) << m_engine->Refusal();
        Timed();
    }
    // Selects trigger mode 1 with a run time of 20 in unit 0. M.2100 and M.2101 are offered under
    // this mode and disappear when the mode goes back to 0.
    void Timed()
    {
        ASSERT_TRUE(Write([] {
            ppTriggerMode[0]->Write(1, 0);
            ppRunTimeNumber[0]->Write(20, 0);
            ppRunTimeUnit[0]->Write(0, 0);
        })) << m_engine->Refusal();
    }
};

TEST_F(MeasurementAnalysis, EachRowBindsItsPerformanceObject)
{
    CMeasurementSetup* sheet = Sheet();
    ASSERT_NE(nullptr, sheet);
    auto* label = dynamic_cast<CGuiLabel*>(sheet->getRow(M::ANALYSIS));
    ASSERT_NE(nullptr, label);
    EXPECT_STREQ("Analysis", label->getTitle());
    // The key column pins the names under which the objects are known, so a row bound to a
    // neighbouring object fails even where titles are equal, as with the two BISO multipliers.
    const struct {
        int slot;
        const char* title;
        CParameter* parameter;
        const char* key;
        bool isFloat;
    } rows[] = {
        {M::G821_ALLOC, "G.821 Allocation", ppParamRxG821Alloc[0], "RX:PERF:G821:ALLOC", true},
        {M::PERF_TYPE, "Performance Type", ppParamAnalType[0], "RX:PERF:TYPE", false},
        {M::G826_TYPE, "G.826 Hierarchy", ppParamRxG826Type[0], "RX:PERF:G826:TYPE", false},
        {M::G826_ALLOC, "G.826 Allocation", ppParamRxG826Alloc[0], "RX:PERF:G826:ALLOC", true},
        {M::G828_TYPE, "G.828 Hierarchy", ppParamRxG828Type[0], "RX:PERF:G828:TYPE", false},
        {M::G828_ALLOC, "G.828 Allocation", ppParamRxG828Alloc[0], "RX:PERF:G828:ALLOC", true},
        {M::G829_TYPE, "G.829 Hierarchy", ppParamRxG829Type[0], "RX:PERF:G829:TYPE", false},
        {M::M2100_TYPE, "M.2100 Hierarchy", ppParamRxM2100Type[0], "RX:PERF:M2100:TYPE", false},
        {M::M2100_ALLOC, "M.2100 Allocation", ppParamRxM2100Alloc[0], "RX:PERF:M2100:ALLOC", true},
        {M::M2100_BISO, "BISO Multiplier", ppParamRxM2100BisoMulti[0], "RX:PERF:M2100:BISO", true},
        {M::M2101_TYPE, "M.2101 Hierarchy", ppParamRxM2101Type[0], "RX:PERF:M2101:TYPE", false},
        {M::M2101_ALLOC, "M.2101 Allocation", ppParamRxM2101Alloc[0], "RX:PERF:M2101:ALLOC", true},
        {M::M2101_BISO, "BISO Multiplier", ppParamRxM2101BisoMulti[0], "RX:PERF:M2101:BISO", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        ASSERT_NE(nullptr, r.parameter);
        auto* w = dynamic_cast<CGuiParameter*>(sheet->getRow(r.slot));
        ASSERT_NE(nullptr, w);
        EXPECT_STREQ(r.title, w->getTitle());
        EXPECT_EQ(r.parameter, w->getParameter());
        ASSERT_NE(nullptr, r.parameter->getName());
        EXPECT_STREQ(r.key, r.parameter->getName());
        // The widget kind follows the object: allocations and multipliers are typed as floats,
        // types and hierarchies are chosen from a list.
        if (r.isFloat)
            EXPECT_NE(nullptr, dynamic_cast<CGuiFloatParameter*>(w));
        else
            EXPECT_NE(nullptr, dynamic_cast<CGuiEnumParameter*>(w));
    }
    // The allocations start at 100, the multipliers at 1.
    EXPECT_EQ("100.00", Caption(M::G821_ALLOC));
}

TEST_F(MeasurementAnalysis, EachTypeShowsItsOwnRows)
{
    // The pattern test is switched on here, which is why G821_ALLOC belongs to the rows common to
    // all cases.
    SdhLine(false);
    const Slots common = {M::ANALYSIS, M::G821_ALLOC, M::PERF_TYPE};
    // G.829 has a hierarchy row but no allocation. The last case returns to None to show that the
    // rows of M.2101 go away again.
    const struct {
        const char* name;
        int type;
        Slots own;
    } cases[] = {
        {"None", NONE, {}},
        {"G.826", G826, {M::G826_TYPE, M::G826_ALLOC}},
        {"G.828", G828, {M::G828_TYPE, M::G828_ALLOC}},
        {"G.829", G829, {M::G829_TYPE}},
        {"M.2100", M2100, {M::M2100_TYPE, M::M2100_ALLOC, M::M2100_BISO}},
        {"M.2101", M2101, {M::M2101_TYPE, M::M2101_ALLOC, M::M2101_BISO}},
        {"back to None", NONE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(M::PERF_TYPE, c.type);
        EXPECT_EQ(c.type, ppParamAnalType[0]->Read(0)) << m_engine->Refusal();
        Slots expected = common;
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        // Shown() reports ascending slots, while the list is put together as common rows plus own
        // rows. Sorting makes the comparison independent of where the sheet places them.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Shown());
    }
}

TEST_F(MeasurementAnalysis, TheTypesOfferedFollowTheEngine)
{
    SdhLine(false);
    // G.821 runs beside any analysis and is never a choice.
    EXPECT_EQ((Names{"None", "G.826", "G.828", "G.829", "M.2100", "M.2101"}), Offered(M::PERF_TYPE));
    // G821 is a valid engine value missing from the list, so sending it tests the refusal: the
    // engine stays at NONE.
    Choose(M::PERF_TYPE, G821);
    EXPECT_EQ(NONE, ppParamAnalType[0]->Read(0));
    // Both start at -1 because NONE is 0: a call that filled in nothing could then not pass as the
    // expected choice.
    int id = -1, index = -1;
    Enum(M::PERF_TYPE)->getComboBox()->getCurItem(&id, &index);
    EXPECT_EQ(NONE, id) << "the refused choice springs back";

    // M.2100 and M.2101 need a run time.
    ASSERT_TRUE(Write([] { ppTriggerMode[0]->Write(0, 0); }));
    // The mode was written behind the widget's back, so the list of types is renewed by the page's
    // notice.
    Refresh();
    EXPECT_EQ((Names{"None", "G.826", "G.828", "G.829"}), Offered(M::PERF_TYPE)) << "Manual";
}

TEST_F(MeasurementAnalysis, TheG821AllocationShowsWithThePatternTest)
{
    SdhLine(false);
    Choose(M::PERF_TYPE, G828);
    // Switching the pattern off takes away the G.821 row and the OOS level, but the chosen G.828
    // analysis and its two rows remain. Switching it on again brings the G.821 row back.
    ASSERT_TRUE(Write([] { ppParamRxPrbsOos[0]->Write(false, 0); })) << m_engine->Refusal();
    Refresh();
    // B3 and LP-BIP stay without the pattern; OOS is no longer offered.
    EXPECT_EQ((Slots{M::ANALYSIS, M::PERF_TYPE, M::G828_TYPE, M::G828_ALLOC}), Shown());
    EXPECT_EQ((Names{"B3", "LP-BIP"}), Offered(M::G828_TYPE));
    ASSERT_TRUE(Write([] { ppParamRxPrbsOos[0]->Write(true, 0); })) << m_engine->Refusal();
    Refresh();
    EXPECT_EQ((Slots{M::ANALYSIS, M::G821_ALLOC, M::PERF_TYPE, M::G828_TYPE, M::G828_ALLOC}), Shown());
}

TEST_F(MeasurementAnalysis, LevelNamesBySdhAndSonetNaming)
{
    // The pairs show how the levels correspond: B1 is S-BIP, B2 is L-BIP, B3 is P-BIP and LP-BIP
    // is V-BIP. OOS reads the same in both namings.
    const struct {
        const char* name;
        bool sonet;
        int type, slot;
        Names offered;
    } cases[] = {
        {"M.2101 SONET", true, M2101, M::M2101_TYPE, {"OOS", "L-BIP", "P-BIP", "V-BIP"}},
        {"M.2101 SDH", false, M2101, M::M2101_TYPE, {"OOS", "B2", "B3", "LP-BIP"}},
        {"G.828 SONET", true, G828, M::G828_TYPE, {"OOS", "P-BIP", "V-BIP"}},
        {"G.828 SDH", false, G828, M::G828_TYPE, {"OOS", "B3", "LP-BIP"}},
        {"G.829 SONET", true, G829, M::G829_TYPE, {"OOS", "S-BIP", "L-BIP"}},
        {"G.829 SDH", false, G829, M::G829_TYPE, {"OOS", "B1", "B2"}},
        // No PDH frame on an SDH line: the pattern only.
        {"G.826 SDH", false, G826, M::G826_TYPE, {"OOS"}},
        {"M.2100 SONET", true, M2100, M::M2100_TYPE, {"OOS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The analysis is cleared before the line is changed, so no case inherits a type selected
        // for the previous naming.
        ASSERT_TRUE(Write([] { ppParamAnalType[0]->Write(NONE, 0); })) << m_engine->Refusal();
        SdhLine(c.sonet);
        // The names are taken when the sheet is built, so the rebuild must follow the change of
        // naming and precede the choice.
        ASSERT_NE(nullptr, Rebuild());
        Choose(M::PERF_TYPE, c.type);
        ASSERT_EQ(c.type, ppParamAnalType[0]->Read(0)) << m_engine->Refusal();
        EXPECT_EQ(c.offered, Offered(c.slot));
    }
}

TEST_F(MeasurementAnalysis, TheLevelTextsAreTheStringTablesWhereTheyAreTranslated)
{
    SdhLine(true);
    ASSERT_NE(nullptr, Rebuild());
    Choose(M::PERF_TYPE, M2101);
    CGuiEnumParameter* w = Enum(M::M2101_TYPE);
    ASSERT_NE(nullptr, w);
    // Asserted, not just expected, because the entries 1 to 3 are read by index below.
    ASSERT_EQ(4, w->getChoiceCount());
    // "OOS" is fixed; the other three point into the table's block.
    EXPECT_EQ(g_strMeasLBip, w->getChoices()[1].text);
    // These comparisons are of addresses, not of characters. A copy with the same text would fail,
    // and that is intended: a text in the table's block changes when the block is replaced.
    EXPECT_EQ(g_strMeasPBip, w->getChoices()[2].text);
    EXPECT_EQ(g_strMeasVBip, w->getChoices()[3].text);
    EXPECT_EQ(g_strMeasPerfNone, Enum(M::PERF_TYPE)->getChoices()[0].text);
    EXPECT_EQ(g_strMeasTimed, Enum(M::MODE)->getChoices()[1].text);
}

// The German test module's block over the program's, as the language switch
// copies it; the English block comes back at the end.
class CGermanTexts {
public:
    // Overwrites the program's string table for the lifetime of the object. If the module or its
    // symbol can't be found the table is left as it was and taken() stays false, which the test
    // asserts before relying on the texts.
    CGermanTexts()
    {
        void* module = dlopen(MEAS_DE_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return;
        if (const void* table = dlsym(module, "__quor_strtable__0")) {
            // Copies the whole block in place, so pointers into the table stay valid and show the
            // new texts. The copy has to come before dlclose, after which the module's memory may
            // be gone.
            std::memcpy(&g_QuorStrTable, table, QUOR_STRTABLE_SIZE);
            m_taken = true;
        }
        dlclose(module);
    }
    // Restores the saved block whether or not the German one was taken, also when an ASSERT leaves
    // the test early.
    ~CGermanTexts() { g_QuorStrTable = *m_english; }
    // A second object restoring the same global table would make the final language depend on the
    // order of destruction.
    CGermanTexts(const CGermanTexts&) = delete;
    CGermanTexts& operator=(const CGermanTexts&) = delete;
    bool taken() const { return m_taken; }

private:
    // The member initialiser runs before the constructor's body, so this snapshot is taken while
    // the English texts are still in place.
    const std::unique_ptr<SQuorStrTable> m_english{new SQuorStrTable(g_QuorStrTable)};
    bool m_taken = false;
};

TEST_F(MeasurementAnalysis, EveryRowTitleFollowsTheLanguage)
{
    // Titles are kept as strings, not pointers: the table is overwritten in place below, and a
    // pointer into it would then show the German text.
    Names english;
    for (int slot = 0; slot < M::ROWS; ++slot) {
        CGuiObject* w = Sheet()->getRow(slot);
        ASSERT_NE(nullptr, w) << "slot " << slot;
        english.emplace_back(w->getTitle());
    }
    char nav[32] = "";
    {
        CGermanTexts german;
        ASSERT_TRUE(german.taken()) << dlerror();
        // Titles follow the table as it stands when the sheet is built, so the sheet is rebuilt
        // after the switch.
        CMeasurementSetup* sheet = Rebuild();
        ASSERT_NE(nullptr, sheet);
        for (int slot = 0; slot < M::ROWS; ++slot) {
            SCOPED_TRACE(english[slot]);
            // The test module's titles are the English ones with "de:" in front, so "Analysis"
            // must read "de:Analysis". A row with a fixed title would lack the prefix and fail.
            EXPECT_EQ("de:" + english[slot], sheet->getRow(slot)->getTitle());
        }
        sheet->getTopNavigationText(nav, sizeof nav);
        EXPECT_STREQ("Measurement", nav) << "the page title stays";
    }
    // The inner block has ended and its object has put the English table back, so this rebuild
    // must give the first titles again.
    CMeasurementSetup* sheet = Rebuild();
    for (int slot = 0; slot < M::ROWS; ++slot)
        EXPECT_EQ(english[slot], sheet->getRow(slot)->getTitle());
}

TEST_F(MeasurementAnalysis, ASheetKeepsItsNamingUntilItIsBuiltAgain)
{
    SdhLine(false);
    Sheet();
    Choose(M::PERF_TYPE, M2101);
    ASSERT_EQ(M2101, ppParamAnalType[0]->Read(0)) << m_engine->Refusal();
    ASSERT_EQ((Names{"OOS", "B2", "B3", "LP-BIP"}), Offered(M::M2101_TYPE));
    ASSERT_TRUE(Write([] { ppParamSonetMode[0]->Write(true, 0); })) << m_engine->Refusal();
    // A refresh renews the rows but keeps the level names, so the old SDH list is expected
    // although the engine is already in SONET naming.
    Refresh();
    EXPECT_EQ((Names{"OOS", "B2", "B3", "LP-BIP"}), Offered(M::M2101_TYPE)) << "the sheet built in SDH";
    Rebuild();
    EXPECT_EQ((Names{"OOS", "L-BIP", "P-BIP", "V-BIP"}), Offered(M::M2101_TYPE)) << "built again in SONET";
}

TEST_F(MeasurementAnalysis, AFloatTypedIsWrittenAndABadTextRefused)
{
    SdhLine(false);
    // M.2101 is chosen first so that its allocation and multiplier rows have edit fields to type
    // into.
    Choose(M::PERF_TYPE, M2101);
    ASSERT_EQ(M2101, ppParamAnalType[0]->Read(0)) << m_engine->Refusal();
    // The cases build on one another: a refused text must leave what an earlier case wrote. "25x"
    // and "nan" leave the 40 typed as the whole allocation, "abc" leaves 0.5, and "1e999" and the
    // empty text leave 12.5. Reordering them changes the expected values.
    const struct {
        const char* name;
        int slot;
        CFloatParameter* parameter;
        const char* text;
        float written;
        const char* shown;
    } cases[] = {
        {"an allocation", M::G821_ALLOC, ppParamRxG821Alloc[0], "12.5", 12.5f, "12.50"},
        {"a whole allocation", M::M2101_ALLOC, ppParamRxM2101Alloc[0], "40", 40.0f, "40.00"},
        {"a multiplier", M::M2101_BISO, ppParamRxM2101BisoMulti[0], "0.5", 0.5f, "0.50"},
        {"not a number", M::M2101_BISO, ppParamRxM2101BisoMulti[0], "abc", 0.5f, "0.50"},
        {"trailing characters", M::M2101_ALLOC, ppParamRxM2101Alloc[0], "25x", 40.0f, "40.00"},
        {"nan", M::M2101_ALLOC, ppParamRxM2101Alloc[0], "nan", 40.0f, "40.00"},
        {"beyond a float", M::G821_ALLOC, ppParamRxG821Alloc[0], "1e999", 12.5f, "12.50"},
        {"empty", M::G821_ALLOC, ppParamRxG821Alloc[0], "", 12.5f, "12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.slot, c.text);
        // Exact comparison is sound here because 12.5, 40 and 0.5 have exact binary
        // representations. Other test values might need a tolerance.
        EXPECT_EQ(c.written, c.parameter->Read(0));
        EXPECT_EQ(c.shown, Caption(c.slot));
    }
    // The configuration line carries the typed value.
    EXPECT_NE(std::string::npos, setuptest::SavedLine(ppParamRxG821Alloc[0]).find("RX:PERF:G821:ALLOC"))
        << setuptest::SavedLine(ppParamRxG821Alloc[0]);
    // The last accepted value is the one saved, since the refused "1e999" and empty text came
    // after it on the same row.
    EXPECT_NE(std::string::npos, setuptest::SavedLine(ppParamRxG821Alloc[0]).find("12.5"))
        << setuptest::SavedLine(ppParamRxG821Alloc[0]);
}

}  // namespace
