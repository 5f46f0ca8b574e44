/*
 * Prepares the data card state that the page and screen tests run on, and puts the shared parts
 * back afterwards. prepare() installs hooks that supply the client and the page, and open() then
 * adds port 1005 if wanted, starts recording page requests and goes to the page. device(),
 * connect() and signal() change what the client and the port report, but the windows are only sure
 * to show it after maintain(). The sleep setting, the detection state and the remembered sub-tab
 * are global, so TearDown() has to reset them for the next test.
 */
#include "platform-ui/datacard/tests/support/DcardShellTest.h"

#include "client/KestaDataCard.h"
#include "client/KestaNetClient.h"
#include "client/tests/support/FakeSysfs.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/datacard/KestaDCardGPSToolBox.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <unistd.h>

namespace dcardtest {

namespace {

// Caps a wait at 200 ms: 50 stays 50, while 5000 becomes 200.
void shortSleep(int ms)
{
    ::usleep(static_cast<useconds_t>(ms > 200 ? 200 : ms) * 1000);
}

}  // namespace

void DcardShellTest::prepare()
{
    qospec_datagps_reset();
    g_stDataCardSetting.sleepMs = shortSleep;
    if (m_withClient)
        shelltest::hooks().gpsClient = [] {
            auto* client = new CKestaClientOBJ_DataGPS;
            client->initOBJ(nullptr);
            return client;
        };
    shelltest::hooks().page = [](const std::string& feature, int id, void*) -> CMainPage* {
        return feature == "ext1" && id == CKestaDataGPSPage::PAGE_ID ? new CKestaDataGPSPage("Data Card/GPS") : nullptr;
    };
}

void DcardShellTest::TearDown()
{
    // The frame goes first, because the page and the client in it use the state that is reset
    // below.
    closeFrame();
    qospec_datagps_reset();
    g_stDataCardSetting = stKesta_datacard_setting{};
    m_modem.reset();
    CKestaDataGPSPage::m_iUiSubTab = CKestaDataGPSPage::IDT_STATUS;
    ShellTest::TearDown();
}

CKestaDataGPSPage* DcardShellTest::open()
{
    // A port that connect() has already added is left alone, so a connection set before open()
    // survives.
    if (m_withDialUpPort && !g_pKestaClient->getNetClientOBJ(1005)) {
        EXPECT_EQ(0, g_pKestaClient->addNetClient(1005, 0));
        if (CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1005))
            if (CKestaProfile_NetSetup* setup = net->getStoreOBJ_NetSetup()) {
                setup->forceOBJValid(1);
                setup->setNetMode(4);
            }
    }
    m_frame->pages = [this](int id, void* params) -> CMainPage* {
        // Stays -1 when the request has no parameter. Otherwise the first four bytes are copied,
        // so a parameter must be at least that long.
        int32_t word = -1;
        if (params)
            std::memcpy(&word, params, sizeof word);
        m_requests.push_back({id, word});
        return nullptr;
    };
    m_frame->gotoPage(CKestaDataGPSPage::PAGE_ID, nullptr, 0, 1, 0, 0);
    settle();
    return dynamic_cast<CKestaDataGPSPage*>(m_frame->getMainPage(CKestaDataGPSPage::PAGE_ID));
}

CKestaClientOBJ_DataGPS* DcardShellTest::gps()
{
    return g_pKestaClient ? dynamic_cast<CKestaClientOBJ_DataGPS*>(g_pKestaClient->getDataGPSClientOBJ()) : nullptr;
}

void DcardShellTest::device(int32_t kind, int32_t card, int32_t gpsReceiver)
{
    ASSERT_NE(nullptr, gps());
    int32_t* status = gps()->getDeviceStatus();
    status[0] = kind;
    status[1] = card;
    status[2] = gpsReceiver;
}

void DcardShellTest::connect(bool connected)
{
    if (!g_pKestaClient->getNetClientOBJ(1005)) {
        ASSERT_EQ(0, g_pKestaClient->addNetClient(1005, 0));
    }
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1005);
    ASSERT_NE(nullptr, net->getStoreOBJ_NetSetup());
    net->getStoreOBJ_NetSetup()->forceOBJValid(1);
    net->getStoreOBJ_NetSetup()->setNetMode(4);
    // Switched on, all steps passed (or only the first).
    std::vector<uint8_t> report = shelltest::words({0, 1, connected ? 6 : 1});
    // Pads the report with zeros to 88 bytes; only its leading words carry values here.
    report.resize(88, 0);
    net->addDataReport(1005, 20105, report.data(), static_cast<int>(report.size()));
    ASSERT_EQ(connected ? 1 : 0, g_pKestaClient->isNetConnected(1005));
}

void DcardShellTest::signal(int rssi)
{
    clienttest::CFakeSysfs tree(m_root.path());
    tree.installTools();
    tree.addUsbDevice("1-1.2", "Sierra", "USB 308", "6971");
    tree.addDiskNode();
    // The doubled backslashes keep the line ends as escape text in the modem's command line
    // argument.
    const std::string answer = "AT+CSQ=\\r\\n+CSQ: " + std::to_string(rssi) + ",99\\r\\nOK\\r\\n";
    m_modem = std::make_unique<clienttest::CModemProcess>(m_root.path(), "/dev/ttyUSB2",
                                                          std::vector<std::string>{"--answer", answer});
    ASSERT_TRUE(m_modem->up());
    ASSERT_NE(nullptr, gps());
    // The tree and the modem have to be up before the detection, which must find kind 3 and fill
    // the client's status words. The signal is read last, for that kind.
    ASSERT_EQ(3, qospec_datagps_detect(gps()->getDeviceStatus()));
    ASSERT_EQ(0, getSignalInfo(3));
}

void DcardShellTest::maintain(CWnd* w)
{
    CWnd::sendWndMessage(w, MSG_MAINTAIN, 0, 0);
    settle();
}

std::string DcardShellTest::caption(CWnd* parent, int id)
{
    // A child that does not exist gives the same empty text as an empty caption, so callers that
    // care must check the child first.
    CWnd* w = parent ? parent->getChild(id) : nullptr;
    char text[256] = {};
    if (w)
        w->getCaption(text, sizeof text);
    return text;
}

bool DcardShellTest::dialUpShown()
{
    CToolBox* box = m_frame->getToolBox();
    CWnd* button = box ? box->getChild(CKestaDCardGPSToolBox::IDC_DIALUP) : nullptr;
    return button && button->isWindowVisible(0);
}

}  // namespace dcardtest
