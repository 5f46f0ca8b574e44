// The injection page. On the engine as built, port 0's page binds the
// injection block's own objects, and a port without an instance holds its
// "Alarm" caption only. The other cases put the test's own objects into the
// second port's slots, with validity flags the test sets for each mode as
// the block's autos would: the rows and titles in SDH and SONET wording, the
// TCM levels, the names of the choices, and the rows shown by alarm and
// error mode.
#include "engine/blocks/generic/GenRxParams.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CInjSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using signaltest::kPort;

// Builds the injection page over either the engine's own objects or a set the test places in the
// second port's slots. With the test's set, Objects() fills the slots, Modes() marks one alarm
// kind and one error kind valid, and the page then decides which rows to show. The objects must be
// in place before a page is constructed and must outlive it, since the rows point at them. Rows
// are addressed by number from 0 to 27, with the TCM levels at 3 to 8 for alarms and 16 to 21 for
// errors.
class InjSetup : public signaltest::SignalFrame {
protected:
    void TearDown() override
    {
        // The test's objects leave the slots before the base class takes down the rest.
        m_o.reset();
        signaltest::SignalFrame::TearDown();
    }
    // Can be called again within a test: reset() destroys the former set before any new object is
    // placed. No page may still be using the old objects at that moment.
    void Objects(bool sonet)
    {
        m_o.reset(new signaltest::CSlotObjects);
        signaltest::CSlotObjects& o = *m_o;
        o.Bool(ppParamSonetMode, sonet);
        // The flags come first because the type parameters below are given them as their validity.
        for (int i = 0; i < KINDS; ++i)
            m_kind[i] = o.Bool(m_flags[i], false);
        m_alarmMode = o.Enum(ppParamTxInjAlarmMode, 9, 0);
        o.Enum(ppParamTxInjAlarmOtnType, 14, 0, m_kind[A_OTN]);
        for (int k = 0; k < 6; ++k) {
            // The TCM arrays hold six entries per port, so the second port's levels are at 6 to 11
            // and need an explicit index.
            m_alarmTcm[k] = o.Enum(ppParamTxInjAlarmOtnTcmType, 7, 0, m_kind[A_TCM1 + k], kPort * 6 + k);
            m_errorTcm[k] = o.Enum(ppParamTxInjErrorOtnTcmType, 2, 0, m_kind[E_TCM1 + k], kPort * 6 + k);
        }
        o.Enum(ppParamTxInjAlarmSdhType, 19, 0, m_kind[A_SDH]);
        // Starts on type 12, the "2M LOS" alarm, instead of 0.
        o.Enum(ppParamTxInjAlarmPdhType, 25, 12, m_kind[A_PDH]);
        o.Enum(ppParamTxInjAlarmFlow, 2, 0);
        o.Enum(ppParamTxInjAlarmLength, 4, 0);
        m_errorValid = o.Bool(ppParamTxInjErrorTypeValid, true);
        m_errorMode = o.Enum(ppParamTxInjErrorMode, 10, 1);
        o.Enum(ppParamTxInjErrorOtnType, 8, 0, m_kind[E_OTN]);
        o.Enum(ppParamTxInjErrorSdhType, 8, 0, m_kind[E_SDH]);
        o.Enum(ppParamTxInjErrorPdhType, 18, 6, m_kind[E_PDH]);
        o.Enum(ppParamTxInjErrorPatternType, 2, 0, m_kind[E_PATTERN]);
        o.Enum(ppParamTxInjErrorFlow, 3, 0);
        m_rate = o.Enum(ppParamTxInjRate, 19, 0);
        o.Uint32(ppParamTxInjCount, 10);
    }
    // The validity the block derives from the two modes.
    void Modes(int alarm, int error)
    {
        // Maps a mode to the kind it makes valid. Modes(5, 8) gives A_TCM1 + 2 and E_TCM1 + 4,
        // which are TCM3 for the alarm and TCM5 for the error. The arguments index the tables
        // directly, so they must stay within 0 to 8 and 0 to 9.
        const int alarmKind[9] = {A_PDH,      A_SDH,      A_OTN,      A_TCM1,    A_TCM1 + 1,
                                  A_TCM1 + 2, A_TCM1 + 3, A_TCM1 + 4, A_TCM1 + 5};
        const int errorKind[10] = {E_PATTERN,  E_PDH,      E_SDH,      E_OTN,      E_TCM1,
                                   E_TCM1 + 1, E_TCM1 + 2, E_TCM1 + 3, E_TCM1 + 4, E_TCM1 + 5};
        // Every flag is written on each call, so the kinds of the previous modes are switched off
        // again and exactly two remain set.
        for (int i = 0; i < KINDS; ++i)
            Set(m_kind[i], i == alarmKind[alarm] || i == errorKind[error]);
        m_alarmMode->Write(alarm, 0);
        m_alarmMode->Commit(0);
        m_errorMode->Write(error, 0);
        m_errorMode->Commit(0);
    }
    // Writes and commits the object directly, without an engine transaction.
    static void Set(CBoolParameter* b, bool v)
    {
        b->Write(v, 0);
        b->Commit(0);
    }
    // An empty slot becomes "-", so the titles after it keep their row numbers.
    static std::vector<std::string> Titles(CInjSetup* page)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < CInjSetup::ROWS; ++i)
            titles.emplace_back(page->getRow(i) ? page->getRow(i)->getTitle() : "-");
        return titles;
    }
    // The list is built anew before it is read, so no window is needed. A row of another class and
    // an index past the end both give "-".
    static std::string Choice(CGuiObject* row, int index)
    {
        auto* w = dynamic_cast<CGuiEnumParameter*>(row);
        if (!w)
            return "-";
        w->CreateData();
        return index < w->getChoiceCount() ? w->getChoices()[index].text : "-";
    }

    // Alarm kinds take 0 to 8 and error kinds 9 to 18, which makes KINDS 19. Each TCM group
    // reserves six consecutive numbers, so a level is reached by adding 0 to 5.
    enum { A_PDH, A_SDH, A_OTN, A_TCM1, E_PATTERN = A_TCM1 + 6, E_PDH, E_SDH, E_OTN, E_TCM1, KINDS = E_TCM1 + 6 };
    std::unique_ptr<signaltest::CSlotObjects> m_o;
    // Slot arrays of the test's own, with one entry per port, for flags that stand in for the
    // block's derived validity.
    CBoolParameter* m_flags[KINDS][2] = {};
    // This and the pointers below are borrowed from m_o and hold only until it is reset.
    CBoolParameter* m_kind[KINDS] = {};
    CBoolParameter* m_errorValid = nullptr;
    CEnumParameter *m_alarmMode = nullptr, *m_errorMode = nullptr, *m_rate = nullptr;
    CEnumParameter* m_alarmTcm[6] = {};
    CEnumParameter* m_errorTcm[6] = {};
};

// The object a row shows: its parameter, or a caption's condition.
const CParameter* BoundTo(CGuiObject* row)
{
    // A caption has no parameter, so its condition identifies it: row 13 answers with the error
    // type flag. Row 0 has no condition and gives null, as the table below expects.
    if (auto* p = dynamic_cast<CGuiParameter*>(row))
        return p->getParameter();
    if (auto* l = dynamic_cast<CGuiLabel*>(row))
        return l->getCondition();
    return nullptr;
}

TEST_F(InjSetup, OnTheBuiltBlockPortZeroBindsItsObjects)
{
    CInjSetup page(0);
    // The index is the row number. The engine's TCM arrays are read at 0 to 5, the first port's
    // six levels.
    const CParameter* const expected[CInjSetup::ROWS] = {
        nullptr,
        ppParamTxInjAlarmMode[0],
        ppParamTxInjAlarmOtnType[0],
        ppParamTxInjAlarmOtnTcmType[0],
        ppParamTxInjAlarmOtnTcmType[1],
        ppParamTxInjAlarmOtnTcmType[2],
        ppParamTxInjAlarmOtnTcmType[3],
        ppParamTxInjAlarmOtnTcmType[4],
        ppParamTxInjAlarmOtnTcmType[5],
        ppParamTxInjAlarmSdhType[0],
        ppParamTxInjAlarmPdhType[0],
        ppParamTxInjAlarmFlow[0],
        ppParamTxInjAlarmLength[0],
        ppParamTxInjErrorTypeValid[0],
        ppParamTxInjErrorMode[0],
        ppParamTxInjErrorOtnType[0],
        ppParamTxInjErrorOtnTcmType[0],
        ppParamTxInjErrorOtnTcmType[1],
        ppParamTxInjErrorOtnTcmType[2],
        ppParamTxInjErrorOtnTcmType[3],
        ppParamTxInjErrorOtnTcmType[4],
        ppParamTxInjErrorOtnTcmType[5],
        ppParamTxInjErrorSdhType[0],
        ppParamTxInjErrorPdhType[0],
        ppParamTxInjErrorPatternType[0],
        ppParamTxInjErrorFlow[0],
        ppParamTxInjRate[0],
        ppParamTxInjCount[0],
    };
    for (int i = 0; i < CInjSetup::ROWS; ++i) {
        // Asserted first because the next line reads the row's title.
        ASSERT_NE(nullptr, page.getRow(i)) << i;
        EXPECT_EQ(expected[i], BoundTo(page.getRow(i))) << i << " " << page.getRow(i)->getTitle();
    }
    EXPECT_STREQ("SDH Alarm Type", page.getRow(9)->getTitle());
    // On the PDH line the block's rules leave only the modes it can carry.
    auto* mode = dynamic_cast<CGuiEnumParameter*>(page.getRow(1));
    ASSERT_NE(nullptr, mode);
    // The page has no window here, so the choice list has to be built by hand before it is read.
    mode->CreateData();
    std::vector<std::string> offered;
    for (int i = 0; i < mode->getChoiceCount(); ++i)
        offered.emplace_back(mode->getChoices()[i].text);
    EXPECT_EQ(std::vector<std::string>{"PDH"}, offered);
}

TEST_F(InjSetup, APortWithoutAnInstanceOnlyBuildsTheAlarmCaption)
{
    // Objects() is not called, so the second port's slots are empty. Only the "Alarm" caption
    // depends on no object; even the "Error" caption is left out, because its condition is
    // missing.
    CInjSetup page(kPort);
    EXPECT_STREQ("Alarm/Error Injection", page.getPageTitle());
    ASSERT_NE(nullptr, page.getRow(0));
    EXPECT_STREQ("Alarm", page.getRow(0)->getTitle());
    for (int i = 1; i < CInjSetup::ROWS; ++i)
        EXPECT_EQ(nullptr, page.getRow(i)) << i;
    char nav[32] = "";
    EXPECT_EQ(1, page.getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home>Alarm/Error", nav);
    EXPECT_EQ(1, page.isWithToolBox());
}

TEST_F(InjSetup, RowsAndNamesInSdhAndSonetWording)
{
    // All six levels share one title, so the titles cannot show a mix-up between them; the pointer
    // comparison at the end of the loop does.
    const std::vector<std::string> tcmAlarms(6, "OTN TCM Alarm Type"), tcmErrors(6, "OTN TCM Error Type");
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        // The naming is set before the page is constructed. The page of the previous pass has been
        // destroyed by then, so the old objects can go.
        Objects(sonet);
        Modes(1, 2);  // the SDH (SONET) kinds
        std::vector<std::string> titles = {"Alarm", "Alarm Mode", "OTN Alarm Type"};
        titles.insert(titles.end(), tcmAlarms.begin(), tcmAlarms.end());
        titles.insert(titles.end(), {sonet ? "SONET Alarm Type" : "SDH Alarm Type", "PDH Alarm Type", "Alarm Flow",
                                     "Alarm Length", "Error", "Error Mode", "OTN Error Type"});
        titles.insert(titles.end(), tcmErrors.begin(), tcmErrors.end());
        titles.insert(titles.end(), {sonet ? "SONET Error Type" : "SDH Error Type", "PDH Error Type",
                                     "Pattern Error Type", "Error Flow", "Error Rate", "Error Count"});
        CInjSetup page(kPort);
        // All 28 rows are present, although only two of the type kinds are valid: validity decides
        // what is shown, not what is made.
        EXPECT_EQ(titles, Titles(&page));
        // The same entry 2 of row 9 under both wordings: the value stays and only its name
        // changes.
        EXPECT_EQ(sonet ? "Line AIS" : "SDH MS AIS", Choice(page.getRow(9), 2));
        EXPECT_EQ(sonet ? "SONET" : "SDH", Choice(page.getRow(1), 1));
        EXPECT_EQ("5E-7", Choice(page.getRow(26), 10));
        EXPECT_EQ("2E-7", Choice(page.getRow(26), 11));
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(m_alarmTcm[k], dynamic_cast<CGuiParameter*>(page.getRow(3 + k))->getParameter()) << k;
            EXPECT_EQ(m_errorTcm[k], dynamic_cast<CGuiParameter*>(page.getRow(16 + k))->getParameter()) << k;
        }
        EXPECT_EQ(m_errorValid, dynamic_cast<CGuiLabel*>(page.getRow(13))->getCondition());
        EXPECT_NE(nullptr, dynamic_cast<CGuiUint32Parameter*>(page.getRow(27)));
    }
}

TEST_F(InjSetup, RowsShownByAlarmAndErrorMode)
{
    Objects(false);
    // One page serves all the cases, so each of them also shows that rows of the previous modes
    // disappear.
    CInjSetup page(kPort);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 460, 41115, m_frame, WS_VISIBLE, 0));
    Pump();
    auto shown = [&] {
        std::vector<int> rows;
        for (int i = 0; i < CInjSetup::ROWS; ++i)
            if (page.getGrid()->isCreated(i))
                rows.push_back(i);
        return rows;
    };
    struct SCase {
        const char* what;
        int alarm, error;
        bool errorValid;
        // Rows 0, 1, 11, 12, 14 and 25 to 27 appear in every case. The type rows follow the modes:
        // alarm mode 5 shows row 3 + 2 = 5 and error mode 8 shows row 16 + 4 = 20. In the last
        // case only the "Error" caption, row 13, drops out; row 22 stays because its own flag is
        // still set.
        std::vector<int> rows;
    } const cases[] = {
        {"PDH alarm, PDH error", 0, 1, true, {0, 1, 10, 11, 12, 13, 14, 23, 25, 26, 27}},
        {"SDH alarm, pattern error", 1, 0, true, {0, 1, 9, 11, 12, 13, 14, 24, 25, 26, 27}},
        {"OTN alarm, OTN error", 2, 3, true, {0, 1, 2, 11, 12, 13, 14, 15, 25, 26, 27}},
        {"TCM3 alarm, TCM5 error", 5, 8, true, {0, 1, 5, 11, 12, 13, 14, 20, 25, 26, 27}},
        {"no error type in this signal", 0, 2, false, {0, 1, 10, 11, 12, 14, 22, 25, 26, 27}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Modes(c.alarm, c.error);
        // Separate from Modes(), which leaves this flag alone, so it is set in every case and none
        // inherits it.
        Set(m_errorValid, c.errorValid);
        // The objects were changed behind the page's back; the notice makes it look at their
        // validity again, and pumping finishes the work before the grid is read.
        page.onCommand(0, UICODE_CHANGED, nullptr);
        Pump();
        EXPECT_EQ(c.rows, shown());
    }
    page.destroyWindow(0);
}

}  // namespace
