// The APS Tasks page over the whole engine and a byte-capture store of the
// test's own: the sequence list's pages as events arrive, its column texts,
// the details box's decoding (linear and ring), taps, Start and Stop through
// the capture's status events, the close permission and its warning, and
// the list after the tab is left and entered again.
#include "engine/blocks/section/SohRxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/tools/sdh/CApsDetailsBox.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CEventStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// The size of the sheet's window in these tests; the tap positions used below are pixels inside
// it.
constexpr int kSheetWidth = 800;
constexpr int kSheetHeight = 380;

// The frame with the byte-capture store the case sets.
class CStoresFrame : public widgetstest::CRecordingFrame, public IBrennEventStores {
public:
    // Does nothing, because the cases move events from the log into the store themselves with
    // updateData and so decide when the sheet can see them.
    void updateEventStores(int) override {}
    // Both ports answer with the same store, and other port numbers get null. The frame doesn't
    // own the store; the fixture does.
    CEventStore* getByteCapStore(int port) const override { return port == 0 || port == 1 ? store : nullptr; }
    CEventStore* store = nullptr;
};

class ApsPage : public SdhTools {
protected:
    // SetUp and TearDown cast m_frame to CStoresFrame without a check, so the frame made here has
    // to be of that type.
    widgetstest::CRecordingFrame* MakeFrame() override { return new CStoresFrame; }

    void SetUp() override
    {
        // The base goes first, since the frame has to exist in m_frame before the store can be
        // handed to it below.
        SdhTools::SetUp();
        m_store = std::make_unique<CEventStore>(256, &m_trigger, &m_log);
        static_cast<CStoresFrame*>(m_frame)->store = m_store.get();
    }
    void TearDown() override
    {
        // The frame's borrowed pointer is cleared first and the store freed last, after the base's
        // tear-down, so nothing taken down in between can reach a store that is gone.
        if (m_frame)
            static_cast<CStoresFrame*>(m_frame)->store = nullptr;
        SdhTools::TearDown();
        m_store.reset();
    }

    // The capture's own start, then `values` K1/K2 changes a tick apart.
    void Capture(int values)
    {
        // The start is an event too: Capture(9) leaves ten events in the log, the start at tick 0
        // with index 0 and the values from index 1 on.
        m_log.Add(new CEventStartStop(0, 0, true));
        More(values);
    }
    void More(int values)
    {
        // m_nextTime isn't set back between calls, so the values of a later More or Capture go on
        // from the tick where the last ones ended.
        for (int i = 0; i < values; ++i, ++m_nextTime)
            m_log.Add(new CValueEventExt(1, m_nextTime, 0x0A61, 5));
        // Moves what was logged into the store; the sheet itself hears nothing here, so a case
        // still has to call updateResult or have it repainted.
        m_store->updateData();
    }

    std::unique_ptr<CApsEventSheet> Sheet()
    {
        // The sheet works on the fixture's store, so it has to be destroyed within the test,
        // before TearDown frees that store.
        auto sheet = std::make_unique<CApsEventSheet>(0, m_store.get());
        EXPECT_EQ(1, sheet->createWindow(0, 0, kSheetWidth, kSheetHeight, 3001, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return sheet;
    }

    // "index of size" of the selector, both from 0.
    static std::pair<int, int> Spin(CApsEventSheet& sheet)
    {
        // Without a selector the result is index -1 of size 0, which can't be mistaken for page
        // one of an empty list, index 0 of size 1.
        int size = 0, index = -1;
        CHorizSpinBox* spin = sheet.getSpinBox();
        if (spin) {
            spin->getSize(&size);
            spin->getCurIndex(&index);
        }
        return {index, size};
    }
    static int HeldCopies(const CApsEventSheet& sheet)
    {
        // A row holds a copy of its event while it shows one and null otherwise, so this count is
        // the number of filled rows.
        int held = 0;
        for (int r = 0; r < CApsEventSheet::ROWS; ++r)
            held += sheet.getShown(r) != nullptr;
        return held;
    }
    // The user picks a page on the selector.
    void Go(CApsEventSheet& sheet, int page)
    {
        // Setting the index stands for the user's move and the command for the notice that follows
        // it; the sheet's handler is called directly, and the pump then lets it paint.
        sheet.getSpinBox()->setCurIndex(page);
        sheet.onCommand(CApsEventSheet::ID_SPIN, VHSN_SELCHANGED, nullptr);
        Pump();
    }
    // A tap in the middle of list row r.
    static void Tap(CApsEventSheet& sheet, int row) { sheet.onLeftButtonDown(0, 40, 20 + 20 * row + 10); }

    void CloseAllPopups()
    {
        // An id of 0 finds a popup whatever its own id is. The pump after each close lets it take
        // effect before the loop asks again; otherwise the same dialog could be found twice.
        while (CDialog* d = m_frame->getPopupDialog(0)) {
            CDialog::closeDialog(d, 1, 1);
            Pump();
        }
    }

    widgetstest::CManualTrigger m_trigger;
    CEventLog m_log;
    std::unique_ptr<CEventStore> m_store;
    // Starts at 1 because tick 0 belongs to the capture's start. In a first capture an event's
    // tick therefore equals its index in the store.
    uint32_t m_nextTime = 1;
};

TEST_F(ApsPage, AnEmptyStoreIsPageOneOfOneWithNoRows)
{
    auto sheet = Sheet();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 1));
    EXPECT_EQ(sheet->getPageCount(), 1);
    EXPECT_EQ(HeldCopies(*sheet), 0);
    // An update with nothing stored must leave the one empty page as it is, not drop to zero
    // pages.
    sheet->updateResult();
    Pump();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 1));
}

TEST_F(ApsPage, TenEventsAreOnePageAndTheEleventhTakesAUserOnTheLastPageAlong)
{
    Capture(9);
    auto sheet = Sheet();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 1));
    EXPECT_EQ(HeldCopies(*sheet), 10);
    // The last drawn event is given by its 0-based index, so ten events on a full page end at 9.
    EXPECT_EQ(sheet->getLastDrawn(), 9u);

    More(1);
    sheet->updateResult();
    Pump();
    // Eleven events need two pages. The user was on the last page, so the list moves along to the
    // new last one, which holds just the eleventh.
    EXPECT_EQ(Spin(*sheet), std::make_pair(1, 2)) << "page 2 of 2";
    EXPECT_EQ(HeldCopies(*sheet), 1);
    EXPECT_EQ(sheet->getLastDrawn(), 10u);
    ASSERT_NE(sheet->getShown(0), nullptr);
    // Index 10 is the tenth value, as the start took index 0, and its tick is 10.
    EXPECT_EQ(sheet->getShown(0)->getTime(), 10u);
}

TEST_F(ApsPage, AUserOnAnEarlierPageStaysThereWhileTheCountGrows)
{
    Capture(29);  // 30 events: page 1 of 3 when the list opens
    auto sheet = Sheet();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 3));
    // Thirty events fill three pages exactly, so this one more opens a fourth. The user is on page
    // one, not the last, and must not be moved.
    More(1);
    sheet->updateResult();
    Pump();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 4));
    EXPECT_EQ(sheet->getPageCount(), 4);
    ASSERT_NE(sheet->getShown(0), nullptr);
    EXPECT_EQ(sheet->getShown(0)->getEventId(), 0) << "still the first page";
}

TEST_F(ApsPage, TheStoresClearEmptiesTheListAndReturnsToPageOne)
{
    Capture(14);
    auto sheet = Sheet();
    // Fifteen events make two pages; the clear is tried from the second, so that the return to
    // page one can be seen.
    Go(*sheet, 1);
    ASSERT_EQ(Spin(*sheet), std::make_pair(1, 2));
    m_store->clearData();  // the clear notice (949) is posted to the sheet
    Pump();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 1));
    EXPECT_EQ(sheet->getPageCount(), 1);
    EXPECT_EQ(HeldCopies(*sheet), 0);
    // Any id with code 949 is the clear; the spin box's id is not.
    Capture(3);
    // Only a repaint is asked for here, without updateResult: painting by itself has to fetch the
    // copies of the four events, the new start and three values.
    sheet->invalidateRect(nullptr, 1, 0);
    Pump();
    EXPECT_EQ(HeldCopies(*sheet), 4);
    // The handler is called directly and no pump follows, so the copies must be gone by the time
    // it returns.
    sheet->onCommand(7, UICODE_EVENTS_CLEARED, nullptr);
    EXPECT_EQ(HeldCopies(*sheet), 0);
    EXPECT_EQ(sheet->getLastDrawn(), 0u);
}

TEST_F(ApsPage, FewerEventsThanTheLastDrawnGoBackToTheFirstPageAndFreeTheCopies)
{
    Capture(14);
    auto sheet = Sheet();
    Go(*sheet, 1);
    // Index 14 is the fifteenth event, the last of page two. The sheet compares the store's count
    // with this mark to notice that events have gone.
    ASSERT_EQ(sheet->getLastDrawn(), 14u);
    // The store is emptied and refilled before the sheet hears of it.
    m_store->clearData();
    Capture(4);
    // Nothing was pumped since the clear, so its posted notice still waits. The sheet has to find
    // out from the count alone: five events can't reach the index 14 it drew last.
    sheet->updateResult();
    EXPECT_EQ(HeldCopies(*sheet), 0) << "freed at once";
    int index = -1;
    sheet->getSpinBox()->getCurIndex(&index);
    EXPECT_EQ(index, 0);
    // Now the waiting messages are taken and the first page is painted, with the start and the
    // four values.
    Pump();
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 1));
    EXPECT_EQ(HeldCopies(*sheet), 5);
}

TEST_F(ApsPage, AShorterLastPageIsNotPaintedAgainWithoutANewEvent)
{
    Capture(12);  // 13 events: three on the second page
    auto sheet = Sheet();
    Go(*sheet, 1);
    ASSERT_EQ(Spin(*sheet), std::make_pair(1, 2));
    // The page has empty rows below its three events. They must not count as something still to
    // draw, or each update would paint the list again. Pumping inside the measured part counts
    // posted paints as well.
    const int paints = widgetstest::paintsDuring(sheet.get(), [&] {
        for (int i = 0; i < 3; ++i) {
            sheet->updateResult();
            kit_test_pump();
        }
    });
    EXPECT_EQ(paints, 0);
    // A new event on that page paints again.
    More(1);
    EXPECT_GT(widgetstest::paintsDuring(sheet.get(), [&] { sheet->updateResult(); }), 0);
    // Fourteen events now, ten on the first page and four here.
    EXPECT_EQ(HeldCopies(*sheet), 4);
}

TEST_F(ApsPage, TheColumnsShowTheFrameAndTheBytesInBinary)
{
    // The frame column is the tick times 800 plus the event's own frame: 25 * 800 + 123 = 20123.
    // K1 is the low byte of the value and K2 the high one, so 0x0A61 shows 0x61 and 0x0A.
    const struct {
        const char* name;
        std::unique_ptr<CEvent> event;
        std::string frame, k1, k2;
    } cases[] = {
        {"K1/K2 at tick 25 frame 123", std::make_unique<CValueEventExt>(1, 25, 0x0A61, 123),
         std::to_string(25 * 800 + 123), "01100001", "00001010"},
        {"past 32 bits of frames", std::make_unique<CValueEventExt>(1, 6000000, 0xFF00, 0),
         std::to_string(6000000ull * 800), "00000000", "11111111"},
        {"the capture's start", std::make_unique<CEventStartStop>(0, 0, true), "0", "Start", ""},
        {"the capture's stop", std::make_unique<CEventStartStop>(0, 7, false), std::to_string(7 * 800), "Stop", ""},
        {"another event", std::make_unique<CUint32Event>(300, 3, 9), std::to_string(3 * 800), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char frame[32], k1[32], k2[32];
        // One size serves all three buffers, so they have to stay equally long. An event that is
        // neither a value nor a start or stop fills the frame column and leaves both byte columns
        // empty.
        CApsEventSheet::rowTexts(c.event.get(), frame, k1, k2, sizeof frame);
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(k1, c.k1);
        EXPECT_EQ(k2, c.k2);
    }
    // Pins the expected text itself: 4800000000 is above 4294967295, so a product taken in 32 bits
    // would show another number.
    EXPECT_EQ(std::string("4800000000"), std::to_string(6000000ull * 800));
}

TEST_F(ApsPage, TheDetailsDecodeRequestChannelsAndArchitectureLinearAndRing)
{
    // The same two bytes are read under both settings. In K1, 0x61, the request is 6 and the
    // channel 1; in K2, 0x0A, the high nibble 0 is the null channel and the next bit, a 1, gives
    // the architecture.
    const struct {
        int decode;
        const char* request;
        const char* arch;
    } cases[] = {{0, "Wait-Restore", "1:n"}, {1, "Man switch (r)", "Long"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decode);
        ASSERT_TRUE(Write(0, [&] { ppParamRxSdhApsDecode[0]->Write(c.decode, 0); })) << m_engine->Refusal();
        // The box takes over the event and frees it. Its rows can be asked for without a window.
        CApsDetailsBox box(0, new CValueEventExt(1, 25, 0x0A61, 123));
        CApsDetailsBox::SRow rows[7];
        box.rows(rows);
        // Row 3 is an empty line between the three rows of K1 and the three of K2.
        const char* const labels[7] = {"Byte", "Request", "Channel", "", "Byte", "Channel", "Arch."};
        const std::string values[7] = {"01100001", c.request, "Channel 1", "", "00001010", "Null Channel", c.arch};
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::string(rows[i].label), labels[i]);
            EXPECT_EQ(rows[i].value, values[i]);
        }
        EXPECT_EQ(std::string(rows[0].byte), "K1");
        EXPECT_EQ(std::string(rows[4].byte), "K2");
    }
}

TEST_F(ApsPage, TheByteBoxTextsFollowTheDecodingSetting)
{
    // The nibble is the request in K1's upper half; the same number has unrelated meanings in the
    // two decodings, such as 13, a signal failure in one and a forced switch in the other.
    const struct {
        int nibble;
        const char* linear;
        const char* ring;
    } requests[] = {{0, "No Request", "No request"},         {1, "No Revert", "Rev req (r)"},
                    {5, "not used", "Wait restore"},         {10, "Sig Deg-Low Pri", "Sig degrade (p)"},
                    {13, "Sig Fail-Hi Pri", "Force sw (r)"}, {15, "Lock out Prot", "Lockout prot"}};
    for (int decode : {0, 1}) {
        ASSERT_TRUE(Write(0, [&] { ppParamRxSdhApsDecode[0]->Write(decode, 0); })) << m_engine->Refusal();
        for (const auto& r : requests) {
            SCOPED_TRACE(r.nibble);
            EXPECT_EQ(std::string(CK1MsgBox::getK1Message(0, r.nibble)), decode ? r.ring : r.linear);
        }
        EXPECT_EQ(std::string(CK2MsgBox::getK2Path(0, 0)), decode ? "Short" : "1+1");
        EXPECT_EQ(std::string(CK2MsgBox::getK2Path(0, 1)), decode ? "Long" : "1:n");
        // The setting was written for port index 0 alone, so port index 1 must answer with the
        // linear name in both rounds.
        EXPECT_EQ(std::string(CK2MsgBox::getK2Path(1, 1)), "1:n") << "port 2 keeps its own setting";
    }
}

TEST_F(ApsPage, TapsOpenDetailsOnlyOnAValueRow)
{
    Capture(1);
    // With the stop the list has three rows: start, value and stop. The store takes it in with the
    // updateData that follows.
    m_log.Add(new CEventStartStop(0, 9, false));
    m_store->updateData();
    auto sheet = Sheet();
    ASSERT_EQ(HeldCopies(*sheet), 3);
    for (int row : {0, 2, 5}) {
        SCOPED_TRACE(row);
        Tap(*sheet, row);  // start, stop, and an empty row
        Pump();
        EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
    }
    // Rows are 20 pixels high below a heading of 20, so y 10 is in the heading, and y 225 is past
    // the end of the tenth row at 220.
    sheet->onLeftButtonDown(0, 40, 10);   // the heading band
    sheet->onLeftButtonDown(0, 40, 225);  // below the list
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);

    Tap(*sheet, 1);
    Pump();
    auto* box = dynamic_cast<CApsDetailsBox*>(m_frame->getPopupDialog(CApsEventSheet::DETAILS_ID));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getEvent(), nullptr);
    EXPECT_EQ(box->getEvent()->getType(), EVENT_VALUE_EXT);
    // Tick 1 shows that the box got the event of the tapped row and not a neighbour's.
    EXPECT_EQ(box->getEvent()->getTime(), 1u);
    // OK asks the frame to close it; the frame deletes it with its copy.
    box->onCommand(CApsDetailsBox::ID_OK, 0, nullptr);
    // The box is deleted in this pump, so its pointer must not be used afterwards.
    Pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
}

TEST_F(ApsPage, ADetailsBoxFreesItsCopyWithItself)
{
    // Static because a local class can't use an automatic variable of the function around it; it
    // is set to zero separately so that a repeated run of the test starts afresh.
    static int deleted;
    deleted = 0;
    struct CCounted : CValueEventExt {
        CCounted() : CValueEventExt(1, 2, 0x0A61, 3) {}
        ~CCounted() override { ++deleted; }
    };
    {
        // Deleted without ever having a window, so the copy has to go in the destructor and not on
        // closing.
        auto* box = new CApsDetailsBox(0, new CCounted);
        delete box;
    }
    EXPECT_EQ(deleted, 1);
}

TEST_F(ApsPage, StartAndStopFireTheCaptureEventsAndSwapOnlyOnTheWatch)
{
    auto sheet = Sheet();
    EXPECT_TRUE(ChildShown(sheet.get(), CApsEventSheet::ID_START));
    EXPECT_FALSE(ChildShown(sheet.get(), CApsEventSheet::ID_STOP));

    sheet->onCommand(CApsEventSheet::ID_START, 0, nullptr);
    Pump();
    // Pumping serves the windows' messages but not the engine's events, so the flag is still off.
    EXPECT_FALSE(ppByteCapParamMeasure[0]->Read(0)) << "the event waits on the status queue";
    EXPECT_TRUE(ChildShown(sheet.get(), CApsEventSheet::ID_START));
    // Runs the queued event and sets the flag. The watch then posts its notice to the sheet, and
    // the buttons wait for the next pump to deliver it.
    m_engine->RunEvents();
    EXPECT_TRUE(ppByteCapParamMeasure[0]->Read(0));
    EXPECT_TRUE(ChildShown(sheet.get(), CApsEventSheet::ID_START)) << "until 2341 arrives";
    Pump();
    EXPECT_FALSE(ChildShown(sheet.get(), CApsEventSheet::ID_START));
    EXPECT_TRUE(ChildShown(sheet.get(), CApsEventSheet::ID_STOP));

    sheet->onCommand(CApsEventSheet::ID_STOP, 0, nullptr);
    m_engine->RunEvents();
    EXPECT_FALSE(ppByteCapParamMeasure[0]->Read(0));
    EXPECT_TRUE(ChildShown(sheet.get(), CApsEventSheet::ID_STOP));
    Pump();
    EXPECT_TRUE(ChildShown(sheet.get(), CApsEventSheet::ID_START));
    EXPECT_FALSE(ChildShown(sheet.get(), CApsEventSheet::ID_STOP));
}

TEST_F(ApsPage, ThePageKeepsOpenWhileATestRunsWithOneWarning)
{
    CSdhApsSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CSdhApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
    Pump();
    EXPECT_EQ(page.isAbleClose(0), 1) << "nothing runs";

    const struct {
        const char* name;
        CBoolParameter** flag;
    } runs[] = {{"capture", ppByteCapParamMeasure}, {"APS measurement", ppApsParamMeasure}};
    // The flag arrays are indexed by port. Each measurement is started and stopped alone, so that
    // either one is seen to hold the page open by itself.
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.flag[0], nullptr);
        // A test's start and stop wait for the tick pass's trigger step.
        ASSERT_TRUE(m_engine->Steps({{{r.flag, true}}})) << m_engine->Refusal();
        EXPECT_EQ(page.isAbleClose(0), 0);
        Pump();
        CDialog* warning = m_frame->getPopupDialog(CSdhApsSetup::WARNING_ID);
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning, m_frame->getPopupDialog(0));
        char title[64] = "";
        warning->getCaption(title, sizeof title);
        EXPECT_EQ(std::string(title), "Warning");
        // Asked again while it is open: no second popup.
        EXPECT_EQ(page.isAbleClose(0), 0);
        Pump();
        CDialog::closeDialog(warning, 1, 1);
        Pump();
        // A second warning would still be on the frame after the first was closed, so finding none
        // proves there was one.
        EXPECT_EQ(m_frame->getPopupDialog(0), nullptr) << "there was only the one";
        EXPECT_EQ(page.isAbleClose(1), 1) << "forced";
        EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
        ASSERT_TRUE(m_engine->Steps({{{r.flag, false}}})) << m_engine->Refusal();
    }
    // While another popup is open, no warning is added.
    ASSERT_TRUE(m_engine->Steps({{{ppByteCapParamMeasure, true}}})) << m_engine->Refusal();
    ASSERT_EQ(0, m_page->popInfoDialog(777, "other", "other", 0, 0, nullptr, 32, 0));
    Pump();
    // The close is still refused while the other popup is up; just the warning is left out.
    EXPECT_EQ(page.isAbleClose(0), 0);
    Pump();
    EXPECT_EQ(m_frame->getPopupDialog(CSdhApsSetup::WARNING_ID), nullptr);
    // Popups are closed and the capture stopped before the page's window goes, so nothing is left
    // over for the tear-down.
    CloseAllPopups();
    ASSERT_TRUE(m_engine->Steps({{{ppByteCapParamMeasure, false}}})) << m_engine->Refusal();
    page.destroyWindow(0);
}

TEST_F(ApsPage, TheSequenceTabLeftAndEnteredAgainStartsOnPageOneAndRedraws)
{
    Capture(14);
    CSdhApsSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CSdhApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
    Pump();
    CApsTab& tabs = *page.getTabs();
    ASSERT_NE(dynamic_cast<CApsTimingSheet*>(tabs.getEntry(CApsTab::TAB_TIMING)->getTabSheet()), nullptr);
    EXPECT_EQ(std::string(tabs.getEntry(CApsTab::TAB_TIMING)->getName()), "APS Timing");
    EXPECT_EQ(std::string(tabs.getEntry(CApsTab::TAB_SEQUENCE)->getName()), "APS Sequence");
    CApsEventSheet* sheet = tabs.getSequenceSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet object exists from the start, but its window is made when its tab is entered.
    EXPECT_EQ(sheet->getHwnd(), HWND_INVALID) << "the page opens on APS Timing";

    tabs.onTabChangeNotify(CApsTab::SHEET_ID + CApsTab::TAB_SEQUENCE, 1);
    Pump();
    ASSERT_NE(sheet->getSpinBox(), nullptr);
    Go(*sheet, 1);
    ASSERT_EQ(Spin(*sheet), std::make_pair(1, 2));

    tabs.onTabChangeNotify(CApsTab::SHEET_ID + CApsTab::TAB_TIMING, 0);
    Pump();
    EXPECT_EQ(sheet->getSpinBox(), nullptr) << "the selector goes with the window";
    // The five are events 10 to 14 of page two. The sheet object outlives its window and keeps
    // them.
    EXPECT_EQ(HeldCopies(*sheet), 5) << "the copies stay with the sheet";

    tabs.onTabChangeNotify(CApsTab::SHEET_ID + CApsTab::TAB_SEQUENCE, 1);
    Pump();
    // The new window has a new selector at page one. The store has gained nothing since, so the
    // sheet must redraw because it was entered again, and replace the five old copies with the
    // first ten events.
    EXPECT_EQ(Spin(*sheet), std::make_pair(0, 2));
    EXPECT_EQ(HeldCopies(*sheet), 10);
    ASSERT_NE(sheet->getShown(0), nullptr);
    EXPECT_EQ(sheet->getShown(0)->getEventId(), 0);
    page.destroyWindow(0);
}

}  // namespace
