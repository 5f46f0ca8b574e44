// The data card page on the shell's test frame: the status tab's rows by the
// device status and port 1005's connection, the card's signal text from
// dcard-modem, the unplugged card, the tool box's Dial Up, the report rule,
// the remembered sub-tab, and the top-bar icon's images.
#include "platform-ui/datacard/KestaDCardGPSToolBox.h"
#include "platform-ui/datacard/KestaDCardGPS_Setup.h"
#include "platform-ui/datacard/KestaDCardGPS_Status.h"
#include "platform-ui/datacard/KestaDataGPSInfoIcon.h"
#include "platform-ui/datacard/KestaDataGPSPage.h"
#include "platform-ui/datacard/tests/support/DcardShellTest.h"

#include "client/KestaNetClient.h"
#include "platform/daemons/tests/support/UdpPeer.h"

using namespace dcardtest;

namespace {

// Runs with the fixture's defaults: a data-card client in the root client, and port 1005 added by
// open().
class DcardPage : public DcardShellTest {};

class DcardPageNoClient : public DcardShellTest {
protected:
    void prepare() override
    {
        // Cleared before the base prepare() runs, because that call reads the flag when it decides
        // whether to install the client hook. Set afterwards, the flag would have no effect.
        m_withClient = false;
        DcardShellTest::prepare();
    }
};

// A program without port 1005's network client, as ostrum is.
class DcardPageNoDialUpPort : public DcardShellTest {
protected:
    void prepare() override
    {
        // Read by open(), which then does not add port 1005. connect() ignores the flag, so a test
        // can still bring the port in later.
        m_withDialUpPort = false;
        DcardShellTest::prepare();
    }
};

// Counts its paints.
class CCountingIcon : public CKestaDataGPSInfoIcon {
public:
    CCountingIcon() : CKestaDataGPSInfoIcon(nullptr) {}
    int onPaint(CDC* dc) override
    {
        // Counted before the base paints, so a paint that draws nothing still counts.
        ++paints;
        return CKestaDataGPSInfoIcon::onPaint(dc);
    }
    int paints = 0;
};

TEST_F(DcardPage, OpensOnTheStatusTabWithItsOneTabItemAndTheDialUpButton)
{
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_STREQ("Data Card/GPS", page->getName());
    ASSERT_EQ(1, page->getTabCount());
    _QUORCTRL_TABCONTROLITEM item{};
    ASSERT_EQ(0, page->getTabDataByIndex(&item, 0));
    EXPECT_EQ(102, item.id);
    EXPECT_STREQ("Status", item.text);
    EXPECT_NE(nullptr, dynamic_cast<CKestaDCardGPS_Status*>(page->getSubTab()));
    EXPECT_EQ(1005, dynamic_cast<CKestaDCardGPS_Base*>(page->getSubTab())->getPortID());
    EXPECT_EQ(nullptr, page->getChild(101));
    EXPECT_EQ(31104, page->getMenuEntryID());
    EXPECT_EQ(1, page->isRelateMenuEntry());
    EXPECT_EQ(1, page->isAbleClose(0));
    EXPECT_EQ(nullptr, page->getCloseTitle());
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, dynamic_cast<CKestaDCardGPSToolBox*>(box));
    EXPECT_EQ("Dial Up", caption(box, CKestaDCardGPSToolBox::IDC_DIALUP));
    EXPECT_FALSE(dialUpShown()) << "no device yet";
    char nav[128] = {};
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Home -> Advanced Tools -> Datacard GPS", nav);
    // A null buffer of size 0 is accepted and still answers 1, so a caller can ask whether there
    // is a text without fetching it.
    EXPECT_EQ(1, page->getTopNavigationText(nullptr, 0));
}

TEST_F(DcardPage, ACardShowsItsSignalUntilPort1005ConnectsThenNotAvailable)
{
    // rssi 20 reads as -113 + 2 * 20 = -73 dBm. The 99 after it is the bit error rate's value for
    // "not known".
    signal(20);
    connect(false);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    CWnd* tab = page->getSubTab();
    ASSERT_NE(nullptr, tab);
    maintain(tab);
    // Fetched again after the maintain message, so the checks do not rely on the tab pointer from
    // before it.
    tab = page->getSubTab();
    EXPECT_EQ("Broadband", caption(tab, 101));
    EXPECT_EQ("-73dBm (+CSQ: 20,99)", caption(tab, 102));
    EXPECT_STREQ("-73dBm (+CSQ: 20,99)", CKestaDCardGPS_Status::stHWInfo);
    EXPECT_EQ("Not Connected", caption(tab, 103));
    EXPECT_EQ(nullptr, tab->getChild(104)) << "no GPS section";
    maintain(page);
    EXPECT_TRUE(dialUpShown());

    // The device words stay as they were, so the changes in rows 102 and 103 below can only come
    // from port 1005's connection.
    connect(true);
    maintain(tab);
    EXPECT_EQ("N/A", caption(tab, 102));
    EXPECT_EQ("Connected", caption(tab, 103));
}

TEST_F(DcardPage, UnpluggingRebuildsTheTabWithoutRowsAndHidesDialUp)
{
    // The words are written straight into the client's status, so this test needs neither the fake
    // device tree nor the modem process.
    device(3, 1);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    maintain(page);
    ASSERT_NE(nullptr, page->getSubTab()->getChild(101));
    EXPECT_TRUE(dialUpShown());
    // Changes only the status words. The page takes them up at the next maintain message, and the
    // sub-tab has to be fetched again after it.
    device(0, 0);
    maintain(page);
    CWnd* tab = page->getSubTab();
    ASSERT_NE(nullptr, tab);
    for (int id : {101, 102, 103, 104}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(nullptr, tab->getChild(id));
    }
    // Asks for the first child, so null covers rows with ids outside the loop above as well.
    EXPECT_EQ(nullptr, tab->getNextChild(nullptr)) << "an empty tab";
    EXPECT_FALSE(dialUpShown());
    // Plugged in again: the rows come back.
    device(3, 1);
    maintain(page);
    EXPECT_NE(nullptr, page->getSubTab()->getChild(103));
}

TEST_F(DcardPage, AGpsReceiverBringsItsEmptySection)
{
    device(3, 1, 1);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    CWnd* tab = page->getSubTab();
    EXPECT_EQ("GPS", caption(tab, 104));
    for (int id : {105, 106, 108, 109}) {
        SCOPED_TRACE(id);
        // Needed before the caption check: caption() returns an empty text for a child that does
        // not exist too, so the comparison alone would pass without the control.
        ASSERT_NE(nullptr, tab->getChild(id));
        EXPECT_EQ("", caption(tab, id));
    }
    EXPECT_EQ(nullptr, tab->getChild(107));
}

TEST_F(DcardPage, AReport20600WhileThePageIsInFrontRefreshesAtOnce)
{
    // Opened before the device words are set, so the tab starts without rows, and no maintain
    // message is sent by hand afterwards. The rows at the end are therefore brought by the report.
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(nullptr, page->getSubTab()->getChild(101));
    device(3, 1);
    // The payload is twelve zero bytes, while the kind and card shown by the tab were set by
    // device() just before. The report serves as the trigger here, not as the source of the
    // values.
    raw(daemonsim::test::unitBytes(20600, 1005, 0, std::vector<uint8_t>(12, 0)));
    ASSERT_TRUE(receive(1));
    settle();
    EXPECT_NE(nullptr, page->getSubTab()->getChild(101));
    EXPECT_TRUE(dialUpShown());
}

TEST_F(DcardPage, OnlyTheDataCardReportAsksForMaintenance)
{
    // Never gets a window: isNeedMaintain() is asked directly and has to work on a page that was
    // only constructed.
    CKestaDataGPSPage page("Data Card/GPS");
    const struct {
        int type, port, need, value;
    } cases[] = {{20600, 1005, 1, 0}, {20600, 0, 1, 0}, {20105, 1005, 0, -1}, {20500, 0, 0, -1}, {0, 0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts at 99, which is neither expected result, so an output left unwritten would fail
        // the check.
        int value = 99;
        EXPECT_EQ(c.need, page.isNeedMaintain(c.port, c.type, &value));
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(c.need, page.isNeedMaintain(c.port, c.type, nullptr));
    }
}

TEST_F(DcardPage, DialUpOpensTheIpToolsPageOfPort1005AndKeepsThePage)
{
    device(3, 1);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    // The recorder in open() is installed before it goes to the page, so requests made while
    // opening are dropped here and the counts below start from zero.
    m_requests.clear();
    // The second argument is the notification code: 1 must do nothing, and 0 is the click.
    page->onCommand(CKestaDCardGPSToolBox::IDC_DIALUP, 1, nullptr);
    settle();
    EXPECT_TRUE(m_requests.empty()) << "only a click";
    page->onCommand(CKestaDCardGPSToolBox::IDC_DIALUP, 0, nullptr);
    settle();
    ASSERT_EQ(1u, m_requests.size());
    EXPECT_EQ(31101, m_requests[0].first);
    // The first word of the request's parameter, which is the port the IP tools page is to open
    // on.
    EXPECT_EQ(1005, m_requests[0].second);
    EXPECT_NE(nullptr, m_frame->getMainPage(31101));
    EXPECT_NE(nullptr, m_frame->getMainPage(CKestaDataGPSPage::PAGE_ID)) << "kept on the stack";
}

TEST_F(DcardPage, AnUnknownTabLeavesNoSubTabAndTheNextVisitOpensTheSetupTab)
{
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    page->onTabChangeNotify(102, 0);
    EXPECT_NE(nullptr, page->getChild(102)) << "the tab in front: nothing";
    // An id that is no tab removes the sub-tab and stores -1 as the remembered one. That member is
    // static, so it outlives the page and decides what the next visit opens.
    page->onTabChangeNotify(555, 0);
    EXPECT_EQ(nullptr, page->getSubTab());
    EXPECT_EQ(-1, CKestaDataGPSPage::m_iUiSubTab);
    m_frame->closeMainPage(0, 1, CKestaDataGPSPage::PAGE_ID, 1);
    settle();
    // The old page has to be gone first, or open() could return it instead of a new page that
    // reads the remembered -1.
    ASSERT_EQ(nullptr, m_frame->getMainPage(CKestaDataGPSPage::PAGE_ID));
    page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, dynamic_cast<CKestaDCardGPS_Setup*>(page->getSubTab()));
    EXPECT_EQ(101, CKestaDataGPSPage::m_iUiSubTab);
    EXPECT_EQ(nullptr, page->getChild(101)->getNextChild(nullptr)) << "the setup tab has no controls";
    // Switching back from 101 to 102 removes the old sub-tab, creates the other one and updates
    // the remembered id.
    page->onTabChangeNotify(102, 0);
    EXPECT_NE(nullptr, dynamic_cast<CKestaDCardGPS_Status*>(page->getSubTab()));
    EXPECT_EQ(nullptr, page->getChild(101));
    EXPECT_EQ(102, CKestaDataGPSPage::m_iUiSubTab);
}

TEST_F(DcardPage, TheDialOperationConnectsOnlyAPortWithItsSetup)
{
    EXPECT_EQ(0, CKestaDataGPSPage::doSendDgpsDial(1007, nullptr));
    // This test never calls open(), so it is connect(false) that makes sure port 1005 exists with
    // a valid setup. Without that the dial would have nothing to work on.
    connect(false);
    EXPECT_EQ(1, CKestaDataGPSPage::doSendDgpsDial(1005, nullptr));
}

// The IP tools page of a port the program does not have could not dial: no
// Dial Up, and a row says why; the port's client brings both back.
TEST_F(DcardPageNoDialUpPort, ACardWithoutTheDialUpPortOffersNoDialUpAndSaysWhy)
{
    device(3, 1);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    // Guards the premise: if the port existed, the row and the hidden button below would test
    // nothing.
    ASSERT_EQ(nullptr, g_pKestaClient->getNetClientOBJ(1005));
    maintain(page);
    CWnd* tab = page->getSubTab();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ("Broadband", caption(tab, CKestaDCardGPS_Status::IDC_BROADBAND));
    EXPECT_EQ("Not Connected", caption(tab, CKestaDCardGPS_Status::IDC_CONNECTION));
    EXPECT_EQ("No dial-up port in this program", caption(tab, CKestaDCardGPS_Status::IDC_NO_DIALUP));
    EXPECT_EQ(0, dynamic_cast<CKestaDCardGPS_Base*>(tab)->isAbleNetDialUp());
    EXPECT_FALSE(dialUpShown());

    // Adds port 1005 in dial-up mode but not connected, so the connection row keeps its text while
    // the reason row goes and the button appears.
    connect(false);
    maintain(page);
    tab = page->getSubTab();
    EXPECT_EQ(nullptr, tab->getChild(CKestaDCardGPS_Status::IDC_NO_DIALUP)) << "the row goes with the port there";
    EXPECT_EQ("Not Connected", caption(tab, CKestaDCardGPS_Status::IDC_CONNECTION));
    EXPECT_TRUE(dialUpShown());

    device(0, 0);
    maintain(page);
    EXPECT_EQ(nullptr, page->getSubTab()->getNextChild(nullptr)) << "no card: no rows, no reason";
}

TEST_F(DcardPageNoClient, WithoutAClientTheTabIsEmptyAndOffersNothing)
{
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    auto* tab = dynamic_cast<CKestaDCardGPS_Base*>(page->getSubTab());
    ASSERT_NE(nullptr, tab);
    // device(), signal() and the other status helpers need a client, so this test can only send
    // maintain messages and check that they are harmless without one.
    maintain(tab);
    tab = dynamic_cast<CKestaDCardGPS_Base*>(page->getSubTab());
    EXPECT_EQ(nullptr, tab->getNextChild(nullptr));
    EXPECT_EQ(0, tab->isAbleNetDialUp());
    EXPECT_EQ(0, tab->isWithDCardDevice());
    EXPECT_EQ(0, tab->isWithGPSDevice());
    maintain(page);
    EXPECT_FALSE(dialUpShown());
    CKestaDataGPSInfoIcon icon(nullptr);
    // Created visible on purpose, so that the hidden state below is the work of the maintain
    // message.
    ASSERT_TRUE(icon.createWindow(0, 0, 32, 32, 38111, m_frame, WS_VISIBLE, 0));
    maintain(&icon);
    EXPECT_FALSE(icon.isWindowVisible(0));
    EXPECT_EQ(-1, icon.onGetPaintIconIndex());
    // The icon lives on the stack, so its window is destroyed before the object goes out of scope.
    icon.destroyWindow(0);
}

TEST_F(DcardPage, TheIconsImagesFollowTheDeviceAndItsConnection)
{
    auto* icon = new CCountingIcon;
    ASSERT_TRUE(icon->createWindow(0, 0, 32, 32, 38111, m_frame, 0, 0));
    EXPECT_EQ(-1, icon->onGetPaintIconIndex()) << "not known yet";
    EXPECT_STREQ("TB_DcardGPS_5states.png", icon->onGetIconFileName());
    EXPECT_EQ(5, icon->onGetPaintIconNumber());
    // The order of the steps matters, because the image depends on what came before. Device 1
    // without a connection gives image 0 at first, but 2 once a connection has been seen. The last
    // step uses device 5 to show that a value other than 1 counts as present too, and that
    // unplugging does not clear the memory of the drop.
    const struct {
        int device, connected, image;
        bool visible;
    } steps[] = {
        {1, 0, 0, true},    // just found
        {1, 1, 3, true},    // connected
        {1, 0, 2, true},    // dropped
        {0, 0, -1, false},  // unplugged
        {5, 0, 2, true},    // back: the drop is remembered
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.image);
        icon->setStatus(s.device, s.connected);
        settle();
        EXPECT_EQ(s.image, icon->onGetPaintIconIndex());
        EXPECT_EQ(s.visible, icon->isWindowVisible(0) != 0);
    }
    // The last step left device 5, not connected, with image 2. The loop sets device 1, not
    // connected, which is image 2 as well, so a different device value alone must not cause a
    // paint.
    const int paints = icon->paints;
    for (int i = 0; i < 3; ++i)
        icon->setStatus(1, 0);
    settle();
    EXPECT_EQ(paints, icon->paints) << "an unchanged state repaints nothing";
    // From the client and port 1005.
    device(3, 1);
    connect(true);
    maintain(icon);
    EXPECT_EQ(3, icon->onGetPaintIconIndex());
    icon->destroyWindow(0);
    delete icon;
}

}  // namespace
