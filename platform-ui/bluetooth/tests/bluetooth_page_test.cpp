// The Bluetooth page on the shell's test frame against the daemons'
// stand-in: the tool box's commands byte for byte, the error box of a pair
// without an address, tab switching, reports and maintenance, the close
// question and the page's way in.
#include "platform-ui/bluetooth/KestaBlueToothPage.h"
#include "platform-ui/bluetooth/KestaBlueToothTabs.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CInfoDialog.h"
#include "store/StoreWire.h"

#include <algorithm>

#include <cstring>

using namespace bthtest;

namespace {

// A tab that refuses to close, to ask the close question.
class CStubbornTab : public CKestaBlueTooth_Device {
public:
    CStubbornTab() : CKestaBlueTooth_Device("Devices", 1004) {}
    // Refuses a plain close, where force is 0, and gives way to a forced one, where it is 1.
    int isAbleClose(int force) override { return force; }
    const char* getCloseTitle() override { return "Busy"; }
    const char* getCloseInfo() override { return "Still busy."; }
};

// The real page with three taps: it can swap in the stubborn device tab, call back when the
// connection tab is about to be made, and record the maintain values it receives.
class CProbeBthPage : public CKestaBlueToothPage {
public:
    CProbeBthPage() : CKestaBlueToothPage("Bluetooth") {}
    CKestaBlueTooth_Base* allocDeviceUI(int flag) override
    {
        if (stubborn)
            return new CStubbornTab;
        return CKestaBlueToothPage::allocDeviceUI(flag);
    }
    CKestaBlueTooth_Base* allocConnectionUI(int flag) override
    {
        // Called before the tab exists, so a test can see what had been sent by that moment.
        if (onConnection)
            onConnection();
        return CKestaBlueToothPage::allocConnectionUI(flag);
    }
    int onMaintain(int code) override
    {
        // Recorded before the base acts, so the list keeps the order of the calls.
        maintains.push_back(code);
        return CKestaBlueToothPage::onMaintain(code);
    }
    bool stubborn = false;
    std::function<void()> onConnection;
    std::vector<int> maintains;
};

class BthPage : public BthShellTest {
protected:
    void SetUp() override
    {
        // Set before the base's SetUp, so that it already holds while that runs.
        m_withBar = 1;
        BthShellTest::SetUp();
    }
    // Opens the page through the frame's factory and returns it, or null when it did not come up.
    // The factory stays installed afterwards, so later page requests are recorded as well.
    CProbeBthPage* open(bool stubborn = false)
    {
        // The flag is captured by value because the factory outlives this call.
        m_frame->pages = [this, stubborn](int id, void* param) -> CMainPage* {
            // A request without an argument is recorded with -1, which tells it from one that
            // carries a port.
            requests.push_back({id, param ? *static_cast<int32_t*>(param) : -1});
            if (id != CKestaBlueToothPage::PAGE_ID)
                return nullptr;
            auto* page = new CProbeBthPage;
            page->stubborn = stubborn;
            return page;
        };
        m_frame->gotoPage(CKestaBlueToothPage::PAGE_ID, nullptr, 0, 0, 0, 0);
        settle();
        m_page = dynamic_cast<CProbeBthPage*>(m_frame->getMainPage(CKestaBlueToothPage::PAGE_ID));
        // Drops the request for this page itself, so a test sees only those that follow.
        requests.clear();
        return m_page;
    }
    int curTab()
    {
        int id = -1, index = -1;
        m_page->getCurTab(&id, &index);
        return id;
    }
    // The payload of the first unit of the type since from, or empty.
    std::vector<uint8_t> sent(int type, uint64_t from, uint32_t* cookie = nullptr)
    {
        daemonsim::test::SReceivedUnit unit;
        // Only units from the given sequence number on count, so a test takes NextSeq before it
        // acts; otherwise an earlier command of the same type could match.
        if (!m_daemons->WaitFor(type, 5000, &unit, from))
            return {};
        if (cookie)
            *cookie = unit.cookie;
        const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
        // The first 32 bytes of a unit are its header: a 60-byte unit yields a payload of 28. A
        // shorter unit is returned whole, and the size check in the test then fails.
        return bytes.size() >= 32 ? std::vector<uint8_t>(bytes.begin() + 32, bytes.end()) : bytes;
    }
    // Counts what has been received so far and, unlike sent, does not wait.
    int countOf(int type, uint64_t from)
    {
        int n = 0;
        for (const auto& u : m_daemons->Received(from))
            n += u.type == type ? 1 : 0;
        return n;
    }
    // Word i starts at byte 4i, so word 2 covers bytes 8 to 11.
    static int32_t word(const std::vector<uint8_t>& r, int i) { return qostore_get32(r.data() + 4 * i); }
    void readyAdapter() { feed(20500, deviceStatus(1, 1, kPhone, "hci0", "Acme")); }
    // The ids come out in ascending order, so they can be compared with a fixed list; without a
    // tool box the list is empty.
    std::vector<int> visibleButtons()
    {
        std::vector<int> ids;
        if (CToolBox* box = m_frame->getToolBox())
            for (int id = 30701; id <= 30707; ++id)
                if (CWnd* w = box->getChild(id))
                    if (w->isWindowVisible(0))
                        ids.push_back(id);
        return ids;
    }

    CProbeBthPage* m_page = nullptr;
    std::vector<std::pair<int, int32_t>> requests;  // page id, first word of the argument
};

TEST_F(BthPage, OpensOnTheDeviceTabWithItsThreeTabsAndSevenButtons)
{
    ASSERT_NE(nullptr, open());
    EXPECT_EQ(1004, m_page->getPortID());
    EXPECT_EQ(101, curTab());
    EXPECT_NE(nullptr, dynamic_cast<CKestaBlueTooth_Device*>(m_page->getTestTab()));
    const char* captions[] = {"Devices", "Scan", "Connection"};
    ASSERT_EQ(3, m_page->getTabCount());
    // The ids follow the strip's order: index 0 is tab 101 and index 2 is tab 103.
    for (int i = 0; i < 3; ++i) {
        _QUORCTRL_TABCONTROLITEM item{};
        ASSERT_EQ(0, m_page->getTabDataByIndex(&item, i));
        EXPECT_EQ(101 + i, item.id);
        EXPECT_STREQ(captions[i], item.text);
    }
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, dynamic_cast<CKestaBlueToothtlBox*>(box));
    const char* buttons[] = {"Scan", "Stop", "Services", "Pair BT", "Stop Pair", "UnPair BT", "Dial Up"};
    for (int id = 30701; id <= 30707; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(buttons[id - 30701], caption(box, id));
    }
    // No adapter: the device tab offers nothing; a ready one: Scan alone.
    EXPECT_EQ(std::vector<int>{}, visibleButtons());
    readyAdapter();
    // The buttons are chosen during maintenance, so the new adapter state shows only after this
    // message.
    m_page->sendWndMessage(m_page, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_EQ(std::vector<int>{30701}, visibleButtons());
}

TEST_F(BthPage, ScanKeepsTheScanTabClearsOldResultsAndThePairAddressAndSendsStart)
{
    ASSERT_NE(nullptr, open());
    readyAdapter();
    ASSERT_EQ(0, m_page->onTabChangeNotify(102, 1));
    CWnd* scanTab = m_page->getChild(102);
    ASSERT_NE(nullptr, scanTab);
    EXPECT_EQ(0, dynamic_cast<CKestaBlueTooth_Scan*>(scanTab)->getFlag()) << "chosen by the user";
    // A finished scan with one device, so that there is an old result for the next start to clear.
    feed(20502, scanReport(0, 1, 0, 0xAA));
    ASSERT_EQ(1, bth()->getScanRetOBJ()->getScanRetValid());
    unsigned char* pair = bth()->getSetupPtr_Pair();
    unsigned char* scan = bth()->getSetupPtr_Scan();
    // A fill that is not zero makes each byte the command clears stand out from those it must
    // leave.
    std::memset(pair, 0x5A, 64);
    std::memset(scan, 0, 28);
    // Words 2 to 6 become 20 to 60, each different, so a word sent in the wrong place would be
    // noticed.
    for (int i = 2; i < 7; ++i)
        qostore_put32(scan + 4 * i, 10 * i);  // the scan tab's time, count, ...

    const uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30701, 0, nullptr);
    EXPECT_EQ(scanTab, m_page->getChild(102)) << "not rebuilt";
    EXPECT_EQ(0, bth()->getScanRetOBJ()->getScanRetValid());
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        // Only bytes 12 to 19 are cleared: the six of the address and the two after it. The rest
        // of the pair setup has to survive a scan.
        EXPECT_EQ(i >= 12 && i < 20 ? 0 : 0x5A, pair[i]);
    }
    uint32_t cookie = 0;
    std::vector<uint8_t> start = sent(10502, from, &cookie);
    ASSERT_EQ(28u, start.size());
    EXPECT_EQ(cookieOf(m_page), cookie);
    // Word 0 is the start mark set by the command; the others arrive as the setup record holds
    // them.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 20, 30, 40, 50, 60}),
              (std::vector<int32_t>{word(start, 0), word(start, 1), word(start, 2), word(start, 3), word(start, 4),
                                    word(start, 5), word(start, 6)}));

    // A new starting number, or the start command, which has the same type, would be found again.
    const uint64_t next = m_daemons->NextSeq();
    m_page->onCommand(30702, 0, nullptr);
    std::vector<uint8_t> stop = sent(10502, next);
    ASSERT_EQ(28u, stop.size());
    EXPECT_EQ(0, word(stop, 0));
    EXPECT_EQ(0, word(stop, 1));
    // Stop differs from start in word 0 and still carries the setup's words.
    EXPECT_EQ(20, word(stop, 2));
}

TEST_F(BthPage, ScanFromTheDeviceTabOpensTheScanTabMadeByTheToolBox)
{
    ASSERT_NE(nullptr, open());
    m_page->onCommand(30701, 0, nullptr);
    // The device tab's window is gone: the page holds one tab window at a time.
    EXPECT_EQ(nullptr, m_page->getChild(101));
    auto* tab = dynamic_cast<CKestaBlueTooth_Scan*>(m_page->getChild(102));
    ASSERT_NE(nullptr, tab);
    // Flag 1 marks a tab that a tool opened, where a tab chosen on the strip has 0.
    EXPECT_EQ(1, tab->getFlag());
    EXPECT_EQ(102, curTab());
}

TEST_F(BthPage, PairFromTheScanTabOpensTheConnectionTabBeforeThePairCommand)
{
    ASSERT_NE(nullptr, open());
    ASSERT_EQ(0, m_page->onTabChangeNotify(102, 1));
    unsigned char* pair = bth()->getSetupPtr_Pair();
    std::memcpy(pair + 12, kPhone, 6);
    // The setup asks for the stored key on purpose, so that the 0 found in the request below
    // proves the command overrides it.
    qostore_put32(pair + 4, 1);  // with the stored key
    const uint64_t from = m_daemons->NextSeq();
    // The -1 remains if the connection tab is never made, so the check for 0 also proves that the
    // hook ran.
    int pairsBeforeTab = -1;
    // Counts the pair commands at the moment the tab is being made; 0 means that the tab comes
    // first and is there when the pairing begins.
    m_page->onConnection = [&] { pairsBeforeTab = countOf(10503, from); };
    m_page->onCommand(30704, 0, nullptr);
    EXPECT_EQ(0, pairsBeforeTab);
    EXPECT_EQ(nullptr, m_page->getChild(102));
    auto* tab = dynamic_cast<CKestaBlueTooth_Connect*>(m_page->getChild(103));
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(1, tab->getFlag());
    uint32_t cookie = 0;
    std::vector<uint8_t> request = sent(10503, from, &cookie);
    ASSERT_EQ(64u, request.size());
    EXPECT_EQ(cookieOf(m_page), cookie);
    EXPECT_EQ(0, word(request, 1)) << "never with the stored key";
    EXPECT_EQ(0, std::memcmp(request.data() + 12, kPhone, 6));
}

TEST_F(BthPage, PairWithoutAnAddressShowsTheErrorAndSendsNothing)
{
    ASSERT_NE(nullptr, open());
    // Six zero bytes stand for no address.
    std::memset(bth()->getSetupPtr_Pair() + 12, 0, 6);
    std::vector<std::string> boxes;
    // The error box is modal and holds up the command that raised it, so it has to be read and
    // closed from the frame's step.
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            char text[256] = "";
            if (CWnd* child = d->getChild(CInfoDialog::IDC_INFOTEXT))
                child->getCaption(text, sizeof text);
            boxes.push_back(std::to_string(d->getID()) + " " + text);
            d->endDialog(IDOK, 0);
        }
    };
    const uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30704, 0, nullptr);
    // The direct call must meet the same check as the button, hence two equal boxes below, and it
    // returns 0.
    EXPECT_EQ(0, CKestaBlueToothPage::doSendBthPair(1004, m_page, 1));
    m_frame->onStep = nullptr;
    const std::string box = "30073 Can not Pair without Device Address Setting!";
    EXPECT_EQ((std::vector<std::string>{box, box}), boxes);
    EXPECT_EQ(0, countOf(10503, from));
}

TEST_F(BthPage, StopPairUnpairAndDialUp)
{
    ASSERT_NE(nullptr, open());
    std::memcpy(bth()->getSetupPtr_Pair() + 12, kPhone, 6);
    uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30705, 0, nullptr);
    uint32_t cookie = 0;
    // A stop carries no address: all 64 bytes are zero although the setup holds one.
    EXPECT_EQ(std::vector<uint8_t>(64, 0), sent(10504, from, &cookie));
    EXPECT_EQ(cookieOf(m_page), cookie);

    from = m_daemons->NextSeq();
    m_page->onCommand(30706, 0, nullptr);
    // Unpairing also moves to the connection tab.
    EXPECT_NE(nullptr, m_page->getChild(103));
    std::vector<uint8_t> unpair = sent(10505, from, &cookie);
    ASSERT_EQ(64u, unpair.size());
    EXPECT_EQ(0, std::memcmp(unpair.data() + 12, kPhone, 6));
    EXPECT_EQ(cookieOf(m_page), cookie);

    m_page->onCommand(30707, 0, nullptr);
    settle();
    ASSERT_FALSE(requests.empty());
    // The factory records the dial-up page's request, with the port as its argument, before it
    // declines to make that page.
    EXPECT_EQ(31101, requests[0].first);
    EXPECT_EQ(1004, requests[0].second);
    EXPECT_NE(nullptr, m_frame->getMainPage(CKestaBlueToothPage::PAGE_ID)) << "the stack is kept";
}

TEST_F(BthPage, ServicesWithoutASelectionAndOtherCodesDoNothing)
{
    ASSERT_NE(nullptr, open());
    const uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30703, 0, nullptr);
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(30071));
    // Code 1 with a known button and code 0 with an unknown one: both id and code must fit before
    // a command acts.
    m_page->onCommand(30701, 1, nullptr);
    m_page->onCommand(30799, 0, nullptr);
    EXPECT_EQ(101, curTab());
    EXPECT_EQ(0, countOf(10502, from));
}

TEST_F(BthPage, ServicesOfTheSelectedDeviceOpenTheServiceDialog)
{
    ASSERT_NE(nullptr, open());
    readyAdapter();
    std::vector<uint8_t> record = scanReport(0, 1, 0, 0xAA);
    // The device name starts at byte 40 of the report and has to appear in the dialog's title.
    std::memcpy(record.data() + 40, "Phone", 5);
    feed(20502, record);
    // The Services command works on the selected device, so a row has to be chosen first.
    ASSERT_EQ(0, bth()->getScanRetOBJ()->setScanSelIndex(0));
    m_page->onCommand(30703, 0, nullptr);
    pump();
    CDialog* dialog = m_frame->getPopupDialog(30071);
    ASSERT_NE(nullptr, dialog);
    EXPECT_STREQ("[Phone] Bluetooth Service Detect", dialog->getName());
    EXPECT_EQ(1004, dynamic_cast<CKestaBTHSrvDetectDlg*>(dialog)->getPortID());
    dialog->endDialog(IDOK, 1);
}

TEST_F(BthPage, TheServiceTitleIsCutToItsBuffer)
{
    char title[CKestaBlueToothPage::TITLE_SIZE];
    CKestaBlueToothPage::serviceTitle(title, sizeof title, "Phone", "Bluetooth Service Detect");
    EXPECT_STREQ("[Phone] Bluetooth Service Detect", title);
    const std::string longName(200, 'N');
    CKestaBlueToothPage::serviceTitle(title, sizeof title, longName.c_str(), "Bluetooth Service Detect");
    const std::string fixed = "] Bluetooth Service Detect";
    // The name gives way and the ending stays whole: of 63 characters the bracket takes 1 and the
    // ending 26, which leaves 36 of the 200 letters.
    EXPECT_EQ("[" + std::string(63 - 1 - fixed.size(), 'N') + fixed, title);
}

TEST_F(BthPage, ReportsRefreshThePageAndThePairReportTheIcon)
{
    ASSERT_NE(nullptr, open());
    pump();
    const struct {
        int type;
        bool passed, icon;
    } cases[] = {{20502, true, false}, {20503, true, true}, {20500, false, false}};
    // Scan and pair reports are taken and refresh the page inside the call; the device status is
    // not taken here. Only the pair report also resets the top-bar icon.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_page->maintains.clear();
        // Both lists are emptied for each case, so a refresh left from the case before cannot
        // count.
        m_frame->bar->resets.clear();
        std::vector<uint8_t> payload = c.type == 20502 ? scanReport(1, 1, 0, 1) : pairReport(1, 1, 0, kPhone, 0, 0, {});
        EXPECT_EQ(c.passed ? 1 : 0, m_page->onTestReport(c.type, 0, payload.data(), int(payload.size())));
        EXPECT_EQ(c.passed ? std::vector<int>{0} : std::vector<int>{}, m_page->maintains) << "at once";
        const auto& r = m_frame->bar->resets;
        EXPECT_EQ(c.icon, std::find(r.begin(), r.end(), 30138) != r.end());
    }
    // The running scan of the first case is still stored after the two reports that followed.
    EXPECT_EQ(1, bth()->getScanRetOBJ()->isTestRunning());
    reset();
    // A null payload must be refused even when its length looks right.
    EXPECT_EQ(0, m_page->onTestReport(20502, 0, nullptr, 296));
    EXPECT_EQ(0, bth()->getScanRetOBJ()->getScanRetValid()) << "dropped";
}

TEST_F(BthPage, MaintainsOnItsReportsAndPassesTheValueToTheTab)
{
    ASSERT_NE(nullptr, open());
    const struct {
        int type, need, value;
    } cases[] = {{20000, 1, 0}, {20500, 1, 0}, {20503, 1, 0}, {20502, 0, -1}, {20105, 0, -1}, {0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A start value that no case expects shows that the call writes its answer, -1 included,
        // even when no maintenance is needed.
        int value = 99;
        EXPECT_EQ(c.need, m_page->isNeedMaintain(1004, c.type, &value));
        EXPECT_EQ(c.value, value);
        // The value pointer is optional, and the answer must not depend on it.
        EXPECT_EQ(c.need, m_page->isNeedMaintain(1004, c.type, nullptr));
    }
    char text[128] = "";
    EXPECT_EQ(1, m_page->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ(">Home->Utilities->Settings->Bluetooth", text);
    EXPECT_EQ(1, m_page->getTopNavigationText(nullptr, 0));
    EXPECT_EQ(0, m_page->isWithMenuEntry());
    EXPECT_EQ(33105, m_page->getMenuEntryID());
}

TEST_F(BthPage, ChoosingTheCurrentTabAgainKeepsItsWindow)
{
    ASSERT_NE(nullptr, open());
    CWnd* device = m_page->getChild(101);
    // The same window pointer afterwards proves that the tab was kept and not made again, which
    // would lose its state.
    EXPECT_EQ(0, m_page->onTabChangeNotify(101, 0));
    EXPECT_EQ(device, m_page->getChild(101));
    EXPECT_EQ(0, m_page->onTabChangeNotify(103, 2));
    EXPECT_EQ(nullptr, m_page->getChild(101));
    EXPECT_EQ(0, dynamic_cast<CKestaBlueTooth_Connect*>(m_page->getChild(103))->getFlag());
    EXPECT_EQ(103, curTab());
}

TEST_F(BthPage, ACloseRefusedByTheTabAsksOnceAndYesCloses)
{
    ASSERT_NE(nullptr, open(true));
    // The tab refuses, so the page answers 0 and opens the question; the close itself waits for
    // the answer.
    EXPECT_EQ(0, m_page->isAbleClose(0));
    EXPECT_NE(nullptr, m_frame->getPopupDialog(30074));
    EXPECT_EQ(0, m_page->isAbleClose(0));
    // A forced close passes because the tab agrees once force is 1.
    EXPECT_EQ(1, m_page->isAbleClose(1));
    EXPECT_STREQ("Busy", m_page->getCloseTitle());
    // Yes closes the page although the tab would still refuse a plain close.
    m_page->closePopupDialog(30074, IDYES);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(CKestaBlueToothPage::PAGE_ID));
}

TEST_F(BthPage, TheWayInIsRefusedBeforeTheSettingsAndWhileShuttingDown)
{
    m_frame->pages = [this](int id, void*) -> CMainPage* {
        requests.push_back({id, -1});
        return nullptr;
    };
    *m_frame->loadedFlag() = 0;
    // Before the settings are loaded the call returns 0 and no page request reaches the factory.
    EXPECT_EQ(0, CKestaBlueToothPage::gotoBlueToothPage());
    settle();
    EXPECT_TRUE(requests.empty());
    *m_frame->loadedFlag() = 1;
    EXPECT_EQ(1, CKestaBlueToothPage::gotoBlueToothPage());
    settle();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(33105, requests[0].first);
    // The loaded flag is still 1 here, so the refusal that follows comes from the shutdown alone.
    m_frame->exitExec(0);
    EXPECT_EQ(0, CKestaBlueToothPage::gotoBlueToothPage());
}

}  // namespace
