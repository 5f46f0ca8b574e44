// The capture setup on the page's Setup tab: the Filter rows that each mode
// shows, the combo boxes and edits writing into the setup record (bad MAC
// and IP texts changing nothing), the Capture Mode rows made again after a
// profile load, and the whole tab read-only while a capture runs.
#include "platform-ui/pcap/KestaPacketCaptureSetup.h"
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "store/StoreWire.h"

#include <cstring>

using namespace pcaptest;

namespace {

using Page = CKestaPacketCapturePage;
using SetupTab = CKestaPacketCaptureSetup;

// rows() asks for the ids in this order, so the expected lists in the tests are ascending too.
const int kFilterRows[] = {110, 111, 112, 113, 114, 115, 116};

class CaptureSetup : public PcapShellTest {
protected:
    // Opens the page on first use, so a test may call any of the helpers below without
    // preparation. A test that removes the client or writes the record has to mind when this first
    // call happens.
    SetupTab* container()
    {
        Page* p = page();
        if (!p) {
            openPage();
            p = page();
        }
        return p ? dynamic_cast<SetupTab*>(p->getChild(Page::TAB_SETUP)) : nullptr;
    }
    CKestaPCapSetup_CaptureMode* captureMode()
    {
        SetupTab* s = container();
        return s ? dynamic_cast<CKestaPCapSetup_CaptureMode*>(s->getChild(SetupTab::TAB_CAPTURE_MODE)) : nullptr;
    }
    // Changes the tab only if the Filter window is not there yet, so repeated calls return the
    // same window. Record fields written before the first call are therefore what the new tab
    // starts from.
    CKestaPCapSetup_Filter* filter()
    {
        SetupTab* s = container();
        if (!s)
            return nullptr;
        if (!s->getChild(SetupTab::TAB_FILTER)) {
            s->onTabChangeNotify(SetupTab::TAB_FILTER, 1);
            settle();
        }
        return dynamic_cast<CKestaPCapSetup_Filter*>(s->getChild(SetupTab::TAB_FILTER));
    }
    std::vector<int> rows(CWnd* tab)
    {
        std::vector<int> shown;
        for (int id : kFilterRows)
            if (tab->getChild(id))
                shown.push_back(id);
        return shown;
    }
    static int current(CTabControl* tab, int id)
    {
        // Starting at -1 makes "no item chosen" and "nothing written by the call" look the same to
        // the tests.
        int item = -1;
        tab->getChildCurItem(id, &item, nullptr);
        return item;
    }
    static std::string text(CTabControl* tab, int id)
    {
        char buf[64] = {};
        tab->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // Setting the caption alone stands for no user input. The command with code 61201 is what
    // tells the tab that the text changed.
    void type(CTabControl* tab, int id, const char* value)
    {
        tab->setChildCaption(id, value);
        tab->onCommand(static_cast<unsigned>(id), 61201, nullptr);
        settle();
    }
    // Copies count bytes from offset at of the setup record, so a test compares the stored bytes
    // and not a formatted text.
    std::vector<uint8_t> bytes(int at, int count) { return std::vector<uint8_t>(setup() + at, setup() + at + count); }
};

TEST_F(CaptureSetup, TheFilterModeChoosesTheRowsAtOnce)
{
    // The modes run from more rows to fewer and back to the Mode row alone, so rows of the
    // previous mode must be removed as well as new ones added. Mode 6 is stored although it has no
    // rows of its own.
    const struct {
        int mode;
        std::vector<int> rows;
    } cases[] = {
        {1, {110, 111, 112, 113, 114}},
        {2, {110, 115}},
        {0, {110}},
        {6, {110}},
    };
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // For a combo box the command's code is the chosen value itself, so passing 2 stores 2 at
        // offset 40.
        f->onCommand(110, static_cast<unsigned>(c.mode), nullptr);
        settle();
        EXPECT_EQ(c.mode, qostore_get32(setup() + 40));
        EXPECT_EQ(c.rows, rows(f));
        // Modes 0 to 2 have an item in the list; for 6 nothing is selected.
        EXPECT_EQ(c.mode < 3 ? c.mode : -1, current(f, 110));
    }
}

TEST_F(CaptureSetup, ALoadedEventsModeShowsTheEventsRow)
{
    // Open first: the profile selector puts its profile into the record.
    ASSERT_NE(nullptr, container());
    // Both fields are written before filter() makes the tab, so the row and its selection can come
    // only from the record.
    qostore_put32(setup() + 40, 3);
    qostore_put32(setup() + 104, 5);
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(std::vector<int>({110, 116}), rows(f));
    EXPECT_EQ(5, current(f, 116)) << "IP checksum errors";
    EXPECT_EQ(-1, current(f, 110)) << "the Mode list has no item 3";
    f->onCommand(116, 7, nullptr);
    EXPECT_EQ(7, qostore_get32(setup() + 104));
}

TEST_F(CaptureSetup, TheComboBoxesWriteTheirFields)
{
    // Open first: the profile selector puts its profile into the record.
    ASSERT_NE(nullptr, container());
    // Ids repeat between the two tabs: 115 writes offset 36 on Capture Mode but offset 100 on
    // Filter. The mode column picks the Filter mode in which the row exists, 2 for row 115 and 3
    // for row 116.
    const struct {
        bool filterTab;
        int id;
        unsigned code;
        int at;
        int mode;
    } cases[] = {
        {false, 112, 1, 24, 0}, {false, 113, 1, 28, 0}, {false, 115, 3, 36, 0},
        {true, 115, 1, 100, 2}, {true, 116, 3, 104, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        qostore_put32(setup() + 40, c.mode);
        // 9 differs from each code sent, so the check below passes only if the command really
        // wrote the field.
        qostore_put32(setup() + c.at, 9);
        CTabControl* tab = c.filterTab ? static_cast<CTabControl*>(filter()) : captureMode();
        ASSERT_NE(nullptr, tab);
        tab->onCommand(static_cast<unsigned>(c.id), c.code, nullptr);
        settle();
        EXPECT_EQ(static_cast<int>(c.code), qostore_get32(setup() + c.at));
        EXPECT_EQ(static_cast<int>(c.code), current(tab, c.id)) << "shown";
        // Going back to Capture Mode removes the Filter tab, so the next filter() call builds it
        // again with the next case's mode.
        container()->onTabChangeNotify(SetupTab::TAB_CAPTURE_MODE, 0);
        settle();
    }
}

TEST_F(CaptureSetup, AMacTextOfSixHexBytesIsStoredInOrderAnythingElseIgnored)
{
    // Open first: the profile selector puts its profile into the record.
    ASSERT_NE(nullptr, container());
    qostore_put32(setup() + 40, 1);
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    const std::vector<uint8_t> source = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    type(f, 111, "00-11-22-33-44-55");
    EXPECT_EQ(source, bytes(44, 6));
    type(f, 112, "0a-Bb-cC-dd-EE-ff");
    EXPECT_EQ(std::vector<uint8_t>({0x0A, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}), bytes(52, 6));
    // Covers too few and too many groups, a short last group, a wrong separator, a digit that is
    // not hex and an empty text. "0-11-22-33-44-555" has the same 17 characters as a good address,
    // so checking the length is not enough; each group needs two digits.
    for (const char* bad : {"00-11-22", "00-11-22-33-44-55-66", "00-11-22-33-44-5", "00:11:22:33:44:55",
                            "00-11-22-33-44-5g", "0-11-22-33-44-555", ""}) {
        SCOPED_TRACE(bad);
        type(f, 111, bad);
        EXPECT_EQ(source, bytes(44, 6));
        EXPECT_EQ(bad, text(f, 111)) << "the edit keeps the text";
    }
    // The last bad text was empty, so the address shown after this refresh must have been read
    // from the record.
    f->onMaintain(0);
    EXPECT_EQ("00-11-22-33-44-55", text(f, 111));
}

TEST_F(CaptureSetup, AnIpTextThatIsNoAddressKeepsTheStoredOne)
{
    // Open first: the profile selector puts its profile into the record.
    ASSERT_NE(nullptr, container());
    qostore_put32(setup() + 40, 1);
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    type(f, 113, "10.0.0.7");
    EXPECT_EQ(std::vector<uint8_t>({10, 0, 0, 7}), bytes(60, 4)) << "network byte order";
    type(f, 114, "172.16.5.250");
    EXPECT_EQ(std::vector<uint8_t>({172, 16, 5, 250}), bytes(64, 4));
    // One part above 255, three parts only, a trailing letter, an empty text and an IPv6 address:
    // each must leave the four stored bytes alone.
    for (const char* bad : {"300.1.1.1", "10.0.0", "10.0.0.7x", "", "::1"}) {
        SCOPED_TRACE(bad);
        type(f, 113, bad);
        EXPECT_EQ(std::vector<uint8_t>({10, 0, 0, 7}), bytes(60, 4));
        // This differs from the MAC edits, which keep a bad text until the next refresh.
        EXPECT_EQ("10.0.0.7", text(f, 113)) << "the stored address shows again";
    }
    // The text is a valid address here, so it is the code 0, not the parsing, that keeps it out of
    // the record.
    f->setChildCaption(113, "1.2.3.4");
    f->onCommand(113, 0, nullptr);
    EXPECT_EQ(std::vector<uint8_t>({10, 0, 0, 7}), bytes(60, 4)) << "only a changed text counts";
}

TEST_F(CaptureSetup, BothMacTextsCanBeShownAtOnce)
{
    // Open first: the profile selector puts its profile into the record.
    ASSERT_NE(nullptr, container());
    const uint8_t a[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    const uint8_t b[6] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    std::memcpy(setup() + 44, a, 6);
    std::memcpy(setup() + 52, b, 6);
    qostore_put32(setup() + 40, 1);
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    // Both pointers are taken before either text is compared. If the two getters shared one
    // buffer, the second call would overwrite the first text and the source check would fail.
    const char* source = f->getSourceMAC();
    const char* dest = f->getDestMAC();
    EXPECT_STREQ("00-11-22-33-44-55", source);
    EXPECT_STREQ("AA-BB-CC-DD-EE-FF", dest);
    EXPECT_EQ("00-11-22-33-44-55", text(f, 111));
    EXPECT_EQ("AA-BB-CC-DD-EE-FF", text(f, 112));
}

TEST_F(CaptureSetup, AProfileLoadMakesTheCaptureModeRowsAgainWithItsValues)
{
    CKestaPCapSetup_CaptureMode* m = captureMode();
    ASSERT_NE(nullptr, m);
    // Kept to show after the load that the rows were made again around this window, not together
    // with it.
    CWnd* profile = m->getChild(CKestaPCapSetup_CaptureMode::IDC_PROFILE);
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(0, current(m, 115));
    // What a load does to the record: all 140 bytes replaced.
    qostore_put32(setup() + 36, 4);
    // Offset 36 belongs to row 115 and offset 28 to row 113. Writing the record directly changes
    // nothing on screen; the command with code 60101 is what brings the new values into the rows.
    qostore_put32(setup() + 28, 1);
    m->onCommand(CKestaPCapSetup_CaptureMode::IDC_PROFILE, 60101, nullptr);
    settle();
    EXPECT_EQ(4, current(m, 115)) << "256";
    EXPECT_EQ(1, current(m, 113));
    EXPECT_EQ(profile, m->getChild(CKestaPCapSetup_CaptureMode::IDC_PROFILE)) << "the selector stays";
    m->onCommand(CKestaPCapSetup_CaptureMode::IDC_PROFILE, 60102, nullptr);
    EXPECT_EQ(4, qostore_get32(setup() + 36)) << "a save changes nothing";
}

TEST_F(CaptureSetup, TheWholeSetupIsReadOnlyWhileACaptureRuns)
{
    const std::string file = captureFile();
    SetupTab* s = container();
    ASSERT_NE(nullptr, s);
    // Read-only is checked after both the Start command and a report of state 3 have gone through.
    page()->onCommand(Page::IDC_START, 0, nullptr);
    ASSERT_EQ(0, feed(page(), report(3, file)));
    EXPECT_TRUE(s->isReadOnly());
    ASSERT_NE(nullptr, captureMode());
    EXPECT_TRUE(captureMode()->isReadOnly());
    ASSERT_NE(nullptr, captureMode()->getChild(115));
    EXPECT_TRUE(captureMode()->getChild(115)->isReadOnly()) << "down to the controls";
    // The Filter tab does not exist until this call, so it has to take the read-only state over
    // while it is being made, and so do its controls.
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    EXPECT_TRUE(f->isReadOnly()) << "a tab made during the capture";
    EXPECT_TRUE(f->getChild(110)->isReadOnly());
    page()->onCommand(Page::IDC_STOP, 0, nullptr);
    // Stop lifts the state at once, on the container and on a control two levels down, with no
    // settle() in between.
    EXPECT_FALSE(s->isReadOnly());
    EXPECT_FALSE(f->getChild(110)->isReadOnly());
}

TEST_F(CaptureSetup, ChoosingTheShownTabAgainKeepsItsWindow)
{
    SetupTab* s = container();
    ASSERT_NE(nullptr, s);
    // Comparing this pointer after the repeated choice shows that the window was kept. The change
    // to Filter that follows has to remove it.
    CWnd* mode = s->getChild(SetupTab::TAB_CAPTURE_MODE);
    ASSERT_NE(nullptr, mode);
    s->onTabChangeNotify(SetupTab::TAB_CAPTURE_MODE, 0);
    settle();
    EXPECT_EQ(mode, s->getChild(SetupTab::TAB_CAPTURE_MODE));
    s->onTabChangeNotify(SetupTab::TAB_FILTER, 1);
    settle();
    EXPECT_EQ(nullptr, s->getChild(SetupTab::TAB_CAPTURE_MODE));
    EXPECT_NE(nullptr, s->getChild(SetupTab::TAB_FILTER));
    int id = 0;
    s->getCurTab(&id, nullptr);
    EXPECT_EQ(SetupTab::TAB_FILTER, id);
}

TEST_F(CaptureSetup, WithoutACaptureClientTheTabsChangeNothing)
{
    // The client goes before container() opens the page, so the tabs are built without a setup
    // record from the start.
    ASSERT_EQ(0, g_pKestaClient->delNetClient(kPort, 0, 0));
    SetupTab* s = container();
    ASSERT_NE(nullptr, s);
    CKestaPCapSetup_CaptureMode* m = captureMode();
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(nullptr, m->getChild(CKestaPCapSetup_CaptureMode::IDC_PROFILE)) << "no profile, no selector";
    EXPECT_NE(nullptr, m->getChild(115));
    // With no record to write to, a command still has to return 0; the same is asked of the Filter
    // tab below.
    EXPECT_EQ(0, m->onCommand(115, 2, nullptr));
    CKestaPCapSetup_Filter* f = filter();
    ASSERT_NE(nullptr, f);
    // EXPECT_STREQ tells an empty string from a null pointer, so the getter must return a real
    // text here.
    EXPECT_STREQ("", f->getSourceMAC());
    EXPECT_EQ(0, f->onCommand(110, 1, nullptr));
}

}  // namespace
