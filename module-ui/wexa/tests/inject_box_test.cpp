// The alarm and error insertion box on the engine: the one "Type" row of
// each mode with its names, the rows the behaviours bring, an error side
// the engine rules out, the halves of the client area, the black labels,
// the rate names and OK.
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CInjLabel.h"
#include "module-ui/wexa/CWexaInjectBox.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiComboParameter.h"

#include "gui/framework/CDC.h"
#include "gui/scheme/UIScheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wexatest;

namespace {

// Serves as the id to show and find the box by, and as the low word of its close message.
constexpr int kInjectDialog = 43014;

using Names = std::vector<std::string>;

// The position in these lists is the engine's value, because ExpectTypeNames uses the item's id as
// the index: id 3 must read "TCM BDI". Inserting a name in the middle shifts the values after it.
const Names kTcmAlarms = {"TCM AIS", "TCM IAE", "TCM BIAE", "TCM BDI", "TCM OCI", "TCM LCK", "TCM LTC"};
const Names kTcmErrors = {"TCM BIP", "TCM BEI"};

class InjectBox : public WexaFrame {
protected:
    CWexaInjectBox* Open()
    {
        auto* box = new CWexaInjectBox(0);
        // When the box cannot be shown it is still the test's to delete. Once shown it is not
        // deleted here; ClosePopups or the OK button closes it.
        if (!box->show(kInjectDialog, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // Opens no transaction of its own, so it is called inside Write. A missing key and a parameter
    // that is not an enum both end in the failure, since the cast gives null for either.
    static void Put(const char* key, int value)
    {
        CParameter* p = ppParameterManager[0]->Find(key);
        if (auto* e = dynamic_cast<CEnumParameter*>(p))
            e->Write(value, 0);
        else
            ADD_FAILURE() << "no parameter " << key;
    }
    // The captions of the shown rows of one side.
    static std::vector<std::string> Shown(CWexaInjectBox* box, bool alarms)
    {
        std::vector<std::string> out;
        const int rows = alarms ? CWexaInjectBox::ALARM_ROWS : CWexaInjectBox::ERROR_ROWS;
        for (int i = 0; i < rows; ++i) {
            CGuiObject* w = alarms ? box->getAlarmWidget(i) : box->getErrorWidget(i);
            // A row the engine rules out is either absent or present but not valid; both are
            // skipped. The rest keep their grid order, so the result can be compared as a whole
            // list.
            if (w != nullptr && w->IsValid())
                out.emplace_back(w->getTitle());
        }
        return out;
    }
    // The names the one shown "Type" row offers, each checked against its value.
    static void ExpectTypeNames(CWexaInjectBox* box, bool alarms, const Names& names)
    {
        const int rows = alarms ? CWexaInjectBox::ALARM_ROWS : CWexaInjectBox::ERROR_ROWS;
        for (int i = 0; i < rows; ++i) {
            CGuiObject* w = alarms ? box->getAlarmWidget(i) : box->getErrorWidget(i);
            // The grid has several rows titled "Type" for the different modes; the validity check
            // picks the one that is showing. The caller has already compared the shown captions,
            // which establishes that there is exactly one.
            if (w == nullptr || !w->IsValid() || std::string(w->getTitle()) != "Type")
                continue;
            auto* combo = dynamic_cast<CGuiComboParameter*>(w);
            ASSERT_NE(nullptr, combo);
            // The choices are filled by this call, so it has to come before the count is read.
            combo->CreateData();
            ASSERT_GT(combo->getChoiceCount(), 0);
            for (int c = 0; c < combo->getChoiceCount(); ++c) {
                const _QUORCTRL_COMBOBOXITEM& item = combo->getChoices()[c];
                // These two checks guard the index below; an id outside the list ends the function
                // instead of reading past the names.
                ASSERT_GE(item.id, 0);
                ASSERT_LT(item.id, static_cast<int>(names.size()));
                // Looked up by id and not by position in the combo box, so the check holds even if
                // the row offers just some of the values.
                EXPECT_EQ(names[item.id], item.text);
            }
        }
    }
    // Only the flag of `mode` on, as the engine holds them for that mode.
    static void SetModeFlags(bool alarms, int mode)
    {
        // The order of this list is the numbering of the modes. Alarm modes start with PDH at 0,
        // while error modes have the pattern first and PDH at 1, so the TCM flags begin at index 3
        // for alarms and 4 for errors. Alarm mode 5, for example, turns on the TCM flag with k =
        // 2.
        std::vector<CBoolParameter*> flags;
        if (alarms)
            flags = {ppParamTxInjAlarmModePdh[0], ppParamTxInjAlarmModeSdh[0], ppParamTxInjAlarmModeOtn[0]};
        else
            flags = {ppParamTxInjErrorModePattern[0], ppParamTxInjErrorModePdh[0], ppParamTxInjErrorModeSdh[0],
                     ppParamTxInjErrorModeOtn[0]};
        for (int k = 0; k < kInjTcms; ++k)
            flags.push_back(alarms ? ppParamTxInjAlarmModeOtnTcm[k] : ppParamTxInjErrorModeOtnTcm[k]);
        // The other flags are written false in the same pass, so no flag of an earlier case stays
        // on and brings a second "Type" row. The caller must have a write transaction open.
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i]->Write(static_cast<int>(i) == mode, 0);
    }
    void TearDown() override
    {
        // The boxes are closed while the frame and the engine of the base class are still there.
        ClosePopups();
        WexaFrame::TearDown();
    }
};

TEST_F(InjectBox, EveryModeShowsExactlyItsOwnTypeRow)
{
    struct SCase {
        bool alarms;
        int mode;
        Names names;  // the first names suffice where the list is long
    };
    // As with the TCM names, the position is the value: "34M LOS" is 4 and "1.5M YELL" is 24.
    const Names pdhAlarms = {"140M LOS", "140M AIS", "140M LOF", "140M RDI", "34M LOS", "34M AIS",  "34M LOF",
                             "34M RDI",  "8M LOS",   "8M AIS",   "8M LOF",   "8M RDI",  "2M LOS",   "2M AIS",
                             "2M LOF",   "2M RDI",   "45M LOS",  "45M AIS",  "45M LOF", "45M YELL", "45M IDLE",
                             "1.5M LOS", "1.5M AIS", "1.5M LOF", "1.5M YELL"};
    const Names sonetAlarms = {"SONET LOS", "SONET LOF", "Line AIS", "Line RDI", "Section TIM", "Path LOP", "Path AIS",
                               "Path UNEQ", "Path PLM",  "Path RDI", "Path TIM", "VT LOM",      "VT LOP",   "VT AIS",
                               "VT UNEQ",   "VT PLM",    "VT RDI",   "VT RFI",   "VT TIM"};
    const Names otnAlarms = {"OTN LOS", "OTU LOF", "OTU LOM", "OTU AIS", "OTU IAE", "OTU BIAE", "OTU BDI",
                             "OTU TIM", "ODU AIS", "ODU OCI", "ODU LCK", "ODU BDI", "ODU TIM",  "OPU PLM"};
    const Names patternErrors = {"BIT", "OV BIT"};
    const Names pdhErrors = {"140M CODE", "140M FAS", "34M CODE", "34M FAS",   "8M CODE",  "8M FAS",
                             "2M CODE",   "2M FAS",   "2M CRC",   "2M REI",    "45M CODE", "45M FAS",
                             "45M PAR",   "45M CPAR", "45M REI",  "1.5M CODE", "1.5M FAS", "1.5M CRC"};
    const Names sonetErrors = {"SONET FAS", "Section BIP", "Line BIP", "Line REI",
                               "Path BIP",  "Path REI",    "VT BIP",   "VT REI"};
    const Names otnErrors = {"OTU FAS", "OTU MFAS", "OTU BIP", "OTU BEI", "COR FEC", "UNCOR FEC", "ODU BIP", "ODU BEI"};
    std::vector<SCase> cases = {
        {true, 0, pdhAlarms},  {true, 1, sonetAlarms},  {true, 2, otnAlarms},  {false, 0, patternErrors},
        {false, 1, pdhErrors}, {false, 2, sonetErrors}, {false, 3, otnErrors},
    };
    // Adds the six TCM levels, alarm modes 3 to 8 and error modes 4 to 9, to the seven modes
    // above, which makes 19 cases.
    for (int tcm = 0; tcm < 6; ++tcm) {
        cases.push_back({true, 3 + tcm, kTcmAlarms});
        cases.push_back({false, 4 + tcm, kTcmErrors});
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE((c.alarms ? "alarm mode " : "error mode ") + std::to_string(c.mode));
        // The mode where this port's signal allows it, else the engine's
        // flags as it sets them for that mode (OTN and SONET need their
        // interface).
        if (!Write([&] { Put(c.alarms ? "TX:ALARM:MODE" : "TX:ERROR:MODE", c.mode); })) {
            // Set as the engine would, past the rules that tie the mode to
            // the interface.
            ppParameterManager[0]->StartWrite(0);
            // Writes the flags alone, between StartWrite and Execute; the mode parameter itself is
            // not written on this path. The checks below compare captions and type names, not the
            // mode's value.
            SetModeFlags(c.alarms, c.mode);
            ppParameterManager[0]->Execute(0);
        }
        // Opened after the mode is in place, so the rows are built for it.
        CWexaInjectBox* box = Open();
        ASSERT_NE(nullptr, box);
        const std::vector<std::string> shown = Shown(box, c.alarms);
        const std::vector<std::string> expected = c.alarms
                                                      ? std::vector<std::string>{"Alarm", "Mode", "Type", "Behavior"}
                                                      : std::vector<std::string>{"Error", "Mode", "Type", "Behavior"};
        EXPECT_EQ(expected, shown);
        ExpectTypeNames(box, c.alarms, c.names);
        // Closed before the next mode is set, so a case never looks at the box of the one before.
        ClosePopups();
    }
}

TEST_F(InjectBox, BehavioursBringTheirLengthOrRateRow)
{
    struct SCase {
        const char* key;
        int flow;
        bool alarms;
        std::vector<std::string> shown;
    };
    // Behaviour 0 adds no row, 1 adds the length on either side, and 2, tried here for errors,
    // adds the rate in place of the length.
    const SCase cases[] = {
        {"TX:ALARM:FLOW", 0, true, {"Alarm", "Mode", "Type", "Behavior"}},
        {"TX:ALARM:FLOW", 1, true, {"Alarm", "Mode", "Type", "Behavior", "Length"}},
        {"TX:ERROR:FLOW", 0, false, {"Error", "Mode", "Type", "Behavior"}},
        {"TX:ERROR:FLOW", 1, false, {"Error", "Mode", "Type", "Behavior", "Length"}},
        {"TX:ERROR:FLOW", 2, false, {"Error", "Mode", "Type", "Behavior", "Error Rate"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.flow));
        ASSERT_TRUE(Write([&] { Put(c.key, c.flow); }));
        CWexaInjectBox* box = Open();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(c.shown, Shown(box, c.alarms));
        ClosePopups();
    }
    // The count's limits and default.
    CUint32Parameter* count = ppParamTxInjCount[0];
    ASSERT_NE(nullptr, count);
    // The default is read before the test writes the count. The limits are 1 and 1000, both
    // included: 0 and 1001 are refused, while the two ends are accepted.
    EXPECT_EQ(10u, count->Read(0));
    EXPECT_FALSE(Write([&] { count->Write(1001, 0); }));
    EXPECT_FALSE(Write([&] { count->Write(0, 0); }));
    EXPECT_TRUE(Write([&] { count->Write(1000, 0); }));
    EXPECT_TRUE(Write([&] { count->Write(1, 0); }));
}

TEST_F(InjectBox, NoErrorInsertionLeavesTheRightGridEmpty)
{
    CBoolParameter* valid = ppParamTxInjErrorTypeValid[0];
    ASSERT_NE(nullptr, valid);
    // This one flag takes away the whole error side, its "Error" row included, while the alarm
    // side keeps its rows.
    ASSERT_TRUE(Write([&] { valid->Write(false, 0); }));
    CWexaInjectBox* box = Open();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(Shown(box, false).empty());
    EXPECT_FALSE(Shown(box, true).empty());
    EXPECT_TRUE(Write([&] { valid->Write(true, 0); }));
}

TEST_F(InjectBox, HalvesTheClientAreaAndDrawsBlackLabels)
{
    CWexaInjectBox* box = Open();
    ASSERT_NE(nullptr, box);
    RECT client{0, 0, 0, 0};
    box->getClientRect(&client);
    const int w = client.right - client.left;
    RECT left{0, 0, 0, 0}, right{0, 0, 0, 0};
    ASSERT_NE(nullptr, box->getChild(CWexaInjectBox::ALARM_GRID_ID));
    ASSERT_NE(nullptr, box->getChild(CWexaInjectBox::ERROR_GRID_ID));
    box->getChild(CWexaInjectBox::ALARM_GRID_ID)->getWindowRect(&left);
    box->getChild(CWexaInjectBox::ERROR_GRID_ID)->getWindowRect(&right);
    EXPECT_EQ(w / 2, left.right - left.left);
    EXPECT_EQ(w / 2, right.right - right.left);
    // Both rectangles are in the same coordinates, so their difference is the offset of the right
    // grid: a client area 600 wide gives 300.
    EXPECT_EQ(w / 2, right.left - left.left) << "the right grid starts at half the width";
    EXPECT_EQ(client.bottom - client.top, left.bottom - left.top);
    // Goes over the rows that are not shown as well, since a change of mode or behaviour can bring
    // them up later.
    for (int i = 0; i < CWexaInjectBox::ALARM_ROWS; ++i) {
        ASSERT_NE(nullptr, box->getAlarmWidget(i));
        EXPECT_EQ(PIXEL_black, box->getAlarmWidget(i)->getLabelColour()) << "alarm row " << i;
    }
    for (int i = 0; i < CWexaInjectBox::ERROR_ROWS; ++i) {
        ASSERT_NE(nullptr, box->getErrorWidget(i));
        EXPECT_EQ(PIXEL_black, box->getErrorWidget(i)->getLabelColour()) << "error row " << i;
    }
    // The shown captions are drawn so: black on the box's white, not the
    // library's light white.
    for (CGuiObject* row : {box->getAlarmWidget(1), box->getErrorWidget(1)}) {
        SCOPED_TRACE(row->getTitle());
        // Pixels can only be read from a row that has a window; row 1 is "Mode", which the tests
        // above find shown on both sides.
        ASSERT_NE(HWND_INVALID, row->getHwnd());
        row->invalidateRect(nullptr, 1, 0);
        // Paints the row now, so that the pixels read below are those of the finished caption.
        row->updateWindow(1);
        kit_test_pump();
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        CDC dc(row, 0);
        // Counts within the label's width only, which leaves out the black text of the value
        // beside it.
        int black = 0, white = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < row->getLabelWidth(); ++x) {
                const gal_pixel p = GetPixel(dc.getClientDC(), x, y);
                black += p == PIXEL_black ? 1 : 0;
                white += p == PIXEL_lightwhite ? 1 : 0;
            }
        // The row's frame alone leaves about ten.
        EXPECT_GT(black, 50);
        // More white than black shows dark text on a light ground; a label with the colours
        // swapped would pass the first check but not this one.
        EXPECT_GT(white, black) << "the ground";
    }
}

// With an odd client width both grids are (w - 1) / 2 wide, the right one
// from w / 2: the last pixel column stays empty. The scheme's medium dialog
// width is stepped by one so that one of two widths is odd.
TEST_F(InjectBox, AnOddClientWidthLeavesTheLastColumnEmpty)
{
    // Takes the width when constructed and puts it back in the destructor, so the scheme, which is
    // global, is restored even when an ASSERT leaves the test early.
    struct SRestore {
        int width = g_stUIScheme.dlgMediumW;
        ~SRestore() { g_stUIScheme.dlgMediumW = width; }
    } const saved;
    bool odd = false;
    // The width is counted from the saved value and not from the current one, so the second round
    // is one wider than the first. Whichever gives an even client width is skipped.
    for (int step : {0, 1}) {
        g_stUIScheme.dlgMediumW = saved.width + step;
        CWexaInjectBox* box = Open();
        ASSERT_NE(nullptr, box);
        RECT client{0, 0, 0, 0}, left{0, 0, 0, 0}, right{0, 0, 0, 0};
        box->getClientRect(&client);
        const int w = client.right - client.left;
        box->getChild(CWexaInjectBox::ALARM_GRID_ID)->getWindowRect(&left);
        box->getChild(CWexaInjectBox::ERROR_GRID_ID)->getWindowRect(&right);
        // The rectangles are copies, so the box can be closed before the checks. Doing it here
        // also covers the round that is skipped; the box pointer must not be used after this.
        ClosePopups();
        if (w % 2 == 0)
            continue;
        odd = true;
        SCOPED_TRACE(w);
        EXPECT_EQ((w - 1) / 2, left.right - left.left);
        EXPECT_EQ((w - 1) / 2, right.right - right.left);
        EXPECT_EQ(w / 2, right.left - client.left);
        // With a width of 601 both grids are 300 wide, the right one runs from 300 to 600, and
        // column 600 is left over.
        EXPECT_EQ(w - 1, right.right - client.left) << "the last column stays empty";
    }
    // Without this the test would pass with nothing checked if both widths came out even.
    EXPECT_TRUE(odd) << "no odd width tried";
}

// The engine sends value 10 as one error in 2,000,000 bits and 11 as one in
// 5,000,000: both the box and the module's injection names say so.
TEST_F(InjectBox, RateNamesFollowTheEngineValues)
{
    struct SCase {
        int value;
        const char* name;
    };
    // One error in 2,000,000 bits is 5E-7 and one in 5,000,000 is 2E-7, so the larger value stands
    // for the lower rate.
    const SCase cases[] = {{0, "1E-3"}, {9, "1E-6"}, {10, "5E-7"}, {11, "2E-7"}, {12, "1E-7"}, {18, "1E-9"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_STREQ(c.name, CWexaInjectBox::rateName(c.value));
        // The module's own table is checked against the same names, so the two lists cannot drift
        // apart at these values.
        EXPECT_STREQ(c.name, injnames::kRates.at(c.value));
    }
    // The last name is at 18; a value past it or below zero gives null instead of a neighbouring
    // name.
    EXPECT_EQ(nullptr, CWexaInjectBox::rateName(19));
    EXPECT_EQ(nullptr, CWexaInjectBox::rateName(-1));
}

TEST_F(InjectBox, OkClosesWithOneAndKeepsTheValues)
{
    CWexaInjectBox* box = Open();
    ASSERT_NE(nullptr, box);
    // Written while the box is open, so the last check shows that OK does not take a change back.
    ASSERT_TRUE(Write([&] { Put("TX:ERROR:FLOW", 2); }));
    // Tracing starts after the write, so the one message expected below comes from OK.
    Trace();
    box->onCommand(CWexaInjectBox::OK_ID, 0, nullptr);
    const std::vector<SPosted> posted = Posted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(MSG_CLOSEPOPUPDIALOG, posted[0].message);
    // The high word is the result 1 and the low word the dialog's id: 65536 + 43014 = 108550.
    EXPECT_EQ(static_cast<WPARAM>((1 << 16) | kInjectDialog), posted[0].wParam);
    // The box is already gone without a pump in between, so it must not be touched after the
    // command.
    EXPECT_EQ(nullptr, Popup(kInjectDialog));
    EXPECT_EQ(2, ppParamTxInjErrorFlow[0]->Read(0));
}

}  // namespace
