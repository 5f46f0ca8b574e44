// The scan tab on the kit's memory screen: the devices of the inquiry seven
// to a page, the user's choice copied into the pair setup, the close
// question and the stop sent on close, and (with the brief flag cleared)
// the setup view's two words.
#include "platform-ui/bluetooth/KestaBlueTooth_Scan.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"

#include <cstring>
#include <string>
#include <vector>

using namespace bthtest;

namespace {

using Scan = CKestaBlueTooth_Scan;
using Result = CKestaBlueTooth_ScanResult;

// device() hands its report to the client object and not to a window, so the tests call maintain()
// on an open view before they check its captions.
class ScanTab : public BthShellTest {
protected:
    Scan* open(int flag = 0)
    {
        return dynamic_cast<Scan*>(openTab([flag] { return new Scan("Scan", 1004, flag); }));
    }
    Result* resultOf(Scan* tab) { return tab ? dynamic_cast<Result*>(tab->getChild(Scan::IDC_RESULT)) : nullptr; }
    // Device i of count: address byte 0 is 0xA0 + i, the name "Phone i".
    void device(int running, int count, int i)
    {
        // The name goes in at byte 40 without a terminator; the zeros of the record end it. Index
        // 7 gives address byte 0 as 0xA7 and the name "Phone 8".
        std::vector<uint8_t> r = scanReport(running, count, i, static_cast<uint8_t>(0xA0 + i));
        const std::string name = "Phone " + std::to_string(i + 1);
        std::memcpy(r.data() + 40, name.data(), name.size());
        feed(20502, r);
    }
    void maintain(CWnd* w)
    {
        w->postWndMessage(w, MSG_MAINTAIN, 0, 0);
        pump();
    }
    std::vector<uint8_t> commandBytes(int type)
    {
        // The first match counts. Without a match the result is empty and cannot equal an expected
        // payload, so a missing command fails the comparison too.
        for (const auto& c : m_frame->commands)
            if (c.command == type)
                return c.bytes;
        return {};
    }
    int commandCount(int type)
    {
        int n = 0;
        for (const auto& c : m_frame->commands)
            n += c.command == type ? 1 : 0;
        return n;
    }
};

TEST_F(ScanTab, EightDevicesMakeTwoPagesAndTheSecondShowsTheEighthAlone)
{
    Scan* tab = open();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(nullptr, tab->getChild(Scan::IDC_SETUP)) << "brief mode";
    Result* view = resultOf(tab);
    ASSERT_NE(nullptr, view);
    // Indexes 0 to 7 at seven rows to a page: 0 to 6 fill page 0 and 7 goes to page 1. Running is
    // 0 in these records, hence Finished.
    for (int i = 0; i < 8; ++i)
        device(0, 8, i);
    maintain(view);
    int page = -1, pages = -1;
    view->getSubHBoxInfo(&page, &pages);
    EXPECT_EQ(0, page);
    EXPECT_EQ(2, pages);
    EXPECT_EQ("Scan Status : Finished", caption(view, Result::IDC_STATUS));
    EXPECT_EQ("Phone 1", caption(view, Result::nameId(0)));
    // The address prints from its last byte to its first: record 6 has 0xA0 + 6 = 0xA6 in byte 0,
    // which ends the caption.
    EXPECT_EQ("00-00-00-00-00-A6", caption(view, Result::addressId(6)));
    view->onSubHBoxChange(0, 1);
    pump();
    EXPECT_EQ(1, view->getCurPage());
    // Row ids name a place on the page, not a device: row 0 of page 1 is record 1 * 7 + 0 = 7.
    EXPECT_EQ("Phone 8", caption(view, Result::nameId(0)));
    EXPECT_EQ("00-00-00-00-00-A7", caption(view, Result::addressId(0)));
    EXPECT_TRUE(visible(view, Result::radioId(0)));
    for (int r = 1; r < Result::ROWS; ++r) {
        SCOPED_TRACE(r);
        for (int id : {Result::radioId(r), Result::nameId(r), Result::addressId(r)})
            EXPECT_FALSE(visible(view, id));
    }
    // A new inquiry with three records so far: back to the last page.
    reset();
    // The view still stands on page 1, but three records fill one page, so it has to fall back to
    // page 0 to have anything to show.
    for (int i = 0; i < 3; ++i)
        device(1, 3, i);
    maintain(view);
    EXPECT_EQ(0, view->getCurPage());
    EXPECT_EQ("Scan Status : In Progress...", caption(view, Result::IDC_STATUS));
    EXPECT_EQ("Phone 3", caption(view, Result::nameId(2)));
    EXPECT_FALSE(visible(view, Result::nameId(3)));
}

TEST_F(ScanTab, ATapOnARowSelectsItsDeviceAndCopiesTheAddress)
{
    Scan* tab = open();
    Result* view = resultOf(tab);
    ASSERT_NE(nullptr, view);
    feed(20500, deviceStatus(1, 1, kAdapter, "hci0", "Acme"));
    for (int i = 0; i < 3; ++i)
        device(0, 3, i);
    maintain(view);
    CKestaResultOBJ_BTHScan* scan = bth()->getScanRetOBJ();
    unsigned char* pair = bth()->getSetupPtr_Pair();
    // A radio box selects on code 0, the name and address texts on code 4. The last two taps must
    // leave index 2 from the third in place: one has another code, the other an id outside the
    // rows.
    const struct {
        const char* what;
        int id;
        unsigned int code;
        int selected;
    } taps[] = {
        {"radio box of row 1", Result::radioId(0), 0, 0},
        {"name of row 2", Result::nameId(1), 4, 1},
        {"address of row 3", Result::addressId(2), 4, 2},
        {"another code", Result::nameId(0), 1, 2},
        {"beyond the rows", 529, 0, 2},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        // Only address byte 0 is nonzero in these records, so a copy of the six bytes turns byte
        // 17 from 0x5A to 0, and without a copy the 0x5A stays. Byte 12 is not overwritten, as it
        // must still hold the chosen device's byte when nothing is copied.
        std::memset(pair + 13, 0x5A, 5);
        // Has to be read before onCommand(), which changes the selection compared here.
        const bool copies = t.selected != scan->getScanSelIndex();
        view->onCommand(t.id, t.code, nullptr);
        pump();
        EXPECT_EQ(t.selected, scan->getScanSelIndex());
        EXPECT_EQ(0xA0 + t.selected, pair[12]);
        EXPECT_EQ(copies ? 0 : 0x5A, pair[17]) << "the whole address";
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(r == t.selected ? 1 : 0, view->getChildChecked(Result::radioId(r))) << r;
    }
    // The selected row again: nothing copied.
    pair[12] = 0;
    // Index 2 is already selected; with byte 12 at zero, a second copy would show as 0xA2.
    view->onCommand(Result::nameId(2), 4, nullptr);
    EXPECT_EQ(0, pair[12]);
    // A row without a record clears the choice.
    view->onCommand(Result::nameId(5), 4, nullptr);
    pump();
    EXPECT_EQ(-1, scan->getScanSelIndex());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(0, view->getChildChecked(Result::radioId(r)));
}

TEST_F(ScanTab, LeavingWhileScanningAsksAndClosingSendsTheStop)
{
    Scan* tab = open();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(1, tab->isScanWnd());
    EXPECT_EQ(0, tab->isWithSetupTab());
    EXPECT_EQ(0, tab->isAbleNetDialUp());
    EXPECT_STREQ("Exit Bluetooth Scan?", tab->getCloseTitle());
    EXPECT_STREQ("Bluetooth Scan is still running. Are you sure you want to exit?", tab->getCloseInfo());
    EXPECT_EQ(1, tab->isAbleClose(0)) << "idle";
    m_frame->commands.clear();
    tab->sendWndMessage(tab, MSG_CLOSE, 0, 0);
    EXPECT_EQ(0, commandCount(10502)) << "idle: nothing";

    device(1, 2, 0);
    EXPECT_EQ(0, tab->isAbleClose(0));
    EXPECT_EQ(1, tab->isAbleClose(1)) << "forced";
    tab->sendWndMessage(tab, MSG_CLOSE, 0, 0);
    // Checked without a pump: the message is sent, not posted, so the stop is in the list when
    // sendWndMessage() returns.
    ASSERT_EQ(1, commandCount(10502));
    EXPECT_EQ(std::vector<uint8_t>(28, 0), commandBytes(10502));
    EXPECT_EQ(0, m_frame->commands.back().port);
    EXPECT_EQ(tab->getParent(), m_frame->commands.back().sender);
}

TEST_F(ScanTab, EachSwitchToTheStatusBuildsANewResultView)
{
    Scan* tab = open(1);
    ASSERT_NE(nullptr, tab);
    for (int i = 0; i < 8; ++i)
        device(0, 8, i);
    Result* first = resultOf(tab);
    ASSERT_NE(nullptr, first);
    // Puts the first view on page 1, so that page 0 marks the second as new. The pointers are not
    // compared, because a new object may get the old one's address.
    first->onSubHBoxChange(0, 1);
    tab->switchToStatusTab();
    pump();
    Result* second = resultOf(tab);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, second->getCurPage());
}

TEST_F(ScanTab, WithoutAClientTheStatusIsBareAndTapsAreIgnored)
{
    // The fixture is already set up with a client when the body starts, so it is taken down and
    // set up again with the flag cleared. The TearDown() after the body then belongs to this
    // second SetUp().
    m_withClient = false;
    TearDown();
    SetUp();
    Scan* tab = open();
    Result* view = resultOf(tab);
    ASSERT_NE(nullptr, view);
    maintain(view);
    EXPECT_EQ("Scan Status", caption(view, Result::IDC_STATUS));
    EXPECT_FALSE(visible(view, Result::nameId(0)));
    EXPECT_EQ(0, view->onCommand(Result::nameId(0), 4, nullptr));
}

// The brief flag is static and outlives a test. It is cleared before the base SetUp() and put back
// to 1 after the base TearDown(), or later tests in the process would open the tab with its setup
// view.
class ScanSetup : public ScanTab {
protected:
    void SetUp() override
    {
        CKestaBlueTooth_Base::m_bBriefUIMode = 0;
        ScanTab::SetUp();
    }
    void TearDown() override
    {
        ScanTab::TearDown();
        CKestaBlueTooth_Base::m_bBriefUIMode = 1;
    }
};

TEST_F(ScanSetup, EditsGoIntoWordsThreeAndFourAndAProfileChangeRebuilds)
{
    Scan* tab = open(0);
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(1, tab->isWithSetupTab());
    EXPECT_EQ(2, tab->getTabCount());
    auto* setup = dynamic_cast<CKestaBlueTooth_ScanSetup*>(tab->getChild(Scan::IDC_SETUP));
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ(nullptr, tab->getChild(Scan::IDC_RESULT));
    unsigned char* record = bth()->getSetupPtr_Scan();
    CStoreOBJ_base* profile = bth()->getProfile_Scan();
    ASSERT_NE(nullptr, record);
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(std::to_string(qostore_get32(record + 8)), caption(setup, CKestaBlueTooth_ScanSetup::IDC_TIME));
    profile->forceOBJModified(0);
    // Words count from zero here: word 2 is at byte 8, word 3 at byte 12. The leading number is
    // stored, so "25 results" gives 25 and "none" gives 0, and the caption is rewritten to match.
    const struct {
        int id;
        const char* text;
        int word;
        int32_t value;
    } edits[] = {{102, "12", 2, 12}, {103, "25 results", 3, 25}, {103, "none", 3, 0}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.text);
        setup->setChildCaption(e.id, e.text);
        setup->onCommand(e.id, 61201, nullptr);
        EXPECT_EQ(e.value, qostore_get32(record + 4 * e.word));
        EXPECT_EQ(1, profile->isOBJModified());
        EXPECT_EQ(std::to_string(e.value), caption(setup, e.id));
    }
    // Kept just to compare addresses after the rebuild; the control behind it may be gone by then.
    CWnd* edit = setup->getChild(102);
    setup->onCommand(101, 60101, nullptr);
    pump();
    EXPECT_NE(nullptr, setup->getChild(102));
    EXPECT_NE(edit, setup->getChild(102)) << "rebuilt";
    // Result selects the result view.
    tab->onTabChangeNotify(Scan::IDC_RESULT, 1);
    EXPECT_EQ(nullptr, tab->getChild(Scan::IDC_SETUP));
    EXPECT_NE(nullptr, resultOf(tab));
}

}  // namespace
