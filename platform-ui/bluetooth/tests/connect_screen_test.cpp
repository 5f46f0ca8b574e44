// The connection tab and the two dial-up tabs on a frame buffer of their own,
// by regions of the screenshot: the status page draws its values and the red
// passcode until paired, a record page its two records (the second place
// empty with three records), the dial-up tabs their provider box and edits.
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Connect.h"
#include "platform-ui/bluetooth/KestaDialUp_BTHSetup.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <string>

using namespace bthtest;

namespace {

using Connect = CKestaBlueTooth_Connect;
using Status = CKestaBlueTooth_ConnStatus;
using Rec = CKestaBTHServiceRecUICtrl;

class ConnectScreen : public BthShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        BthShellTest::SetUp();
    }
    static RECT onScreen(CWnd* parent, int id) { return clientOnScreen(parent->getChild(id)); }
    static int ink(const guitest::CShot& shot, const RECT& rc) { return shot.countOther(rc, shot.at(rc.left, rc.top)); }
    guitest::CShot shot()
    {
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    static int red(const guitest::CShot& shot, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += shot.at(x, y) == guitest::rgbOf(0xF800) ? 1 : 0;
        return n;
    }
    Status* open()
    {
        auto* tab = dynamic_cast<Connect*>(openTab([] { return new Connect("Connection", 1004, 1); }));
        return tab ? dynamic_cast<Status*>(tab->getChild(Connect::IDC_STATUS)) : nullptr;
    }
    void report(int32_t paired, int32_t count, int32_t index, const std::string& service)
    {
        std::vector<uint8_t> r =
            pairReport(paired ? 0 : 1, 1, paired, kPairedPhone, count, index,
                       service.empty() ? std::vector<uint8_t>{} : namedService(service, {{0x19, 0x1103, {}}}, 1, 1, 3));
        const std::string name = "Field Phone";
        std::memcpy(r.data() + 44, name.data(), name.size());
        feed(20503, r);
    }
};

TEST_F(ConnectScreen, TheStatusPageDrawsTheValuesAndThePasscodeUntilPaired)
{
    Status* v = open();
    ASSERT_NE(nullptr, v);
    report(0, 0, 0, "");
    v->postWndMessage(v, MSG_MAINTAIN, 0, 0);
    const guitest::CShot pairing = shot();
    EXPECT_GT(ink(pairing, onScreen(v, Status::IDC_STATUS)), 0);
    EXPECT_GT(ink(pairing, onScreen(v, Status::IDC_NAME)), 0);
    EXPECT_GT(ink(pairing, onScreen(v, Status::IDC_REMOTE)), 0);
    EXPECT_EQ(0, ink(pairing, onScreen(v, Status::IDC_SERVICES))) << "no service count yet";
    EXPECT_GT(ink(pairing, onScreen(v, Status::IDC_PASSTEXT)), 0);
    const RECT passcode = onScreen(v, Status::IDC_PASSCODE);
    EXPECT_GT(red(pairing, passcode), 0) << "the passcode in red";

    for (int i = 0; i < 3; ++i)
        report(1, 3, i, "Service " + std::to_string(i + 1));
    v->postWndMessage(v, MSG_MAINTAIN, 0, 0);
    const guitest::CShot paired = shot();
    EXPECT_EQ(0, red(paired, passcode)) << "paired: the passcode gone";
    EXPECT_GT(ink(paired, onScreen(v, Status::IDC_SERVICES)), 0);
}

TEST_F(ConnectScreen, ARecordPageDrawsItsRecordsAndLeavesAnEmptyPlaceBlank)
{
    Status* v = open();
    ASSERT_NE(nullptr, v);
    for (int i = 0; i < 3; ++i)
        report(1, 3, i, "Service " + std::to_string(i + 1));
    v->onSubHBoxChange(0, 1);
    pump();
    auto* first = dynamic_cast<Rec*>(v->getChild(Status::IDC_RECORD));
    auto* second = dynamic_cast<Rec*>(v->getChild(Status::IDC_RECORD + 1));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    const guitest::CShot page1 = shot();
    EXPECT_GT(ink(page1, onScreen(first, Rec::IDC_NAME)), 0);
    EXPECT_GT(ink(page1, onScreen(first, Rec::IDC_RFCOMM)), 0);
    const RECT secondName = onScreen(second, Rec::IDC_NAME);
    EXPECT_GT(ink(page1, secondName), 0);

    v->onSubHBoxChange(1, 2);
    const guitest::CShot page2 = shot();
    EXPECT_GT(ink(page2, onScreen(first, Rec::IDC_NAME)), 0);
    EXPECT_EQ(0, ink(page2, secondName)) << "no fourth record: its name's place blank";
}

TEST_F(ConnectScreen, TheDialUpTabsDrawTheirBoxAndEdits)
{
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1004);
    if (!net && g_pKestaClient->addNetClient(1004, 0) == 0)
        net = g_pKestaClient->getNetClientOBJ(1004);
    ASSERT_NE(nullptr, net);
    stIPC_DialUp_setup* block = net->getStoreOBJ_NetSetup()->getPtr_DialUp();

    auto* setup = dynamic_cast<CKestaDialUpNet_BTHSetup*>(
        openTab([] { return new CKestaDialUpNet_BTHSetup("Bluetooth dialup setup", 1004); }));
    ASSERT_NE(nullptr, setup);
    pump();
    const guitest::CShot s1 = shot();
    EXPECT_GT(ink(s1, onScreen(setup, CKestaDialUpNet_Setup::IDC_PROVIDER)), 0);
    EXPECT_GT(ink(s1, onScreen(setup, 103)), 0) << "the APN";

    block->set_rfcomm_channel(3);
    block->set_bth_addr(kPairedPhone);
    auto* port = dynamic_cast<CKestaDialUpPort_BTHSetup*>(
        openTab([] { return new CKestaDialUpPort_BTHSetup("Bluetooth Port", 1004); }));
    ASSERT_NE(nullptr, port);
    pump();
    const guitest::CShot s2 = shot();
    EXPECT_GT(ink(s2, onScreen(port, CKestaDialUpPort_BTHSetup::IDC_CHANNEL)), 0);
    EXPECT_GT(ink(s2, onScreen(port, CKestaDialUpPort_BTHSetup::IDC_ADDRESS)), 0);
    // The label column: the labels carry ink left of the edits.
    RECT labels = onScreen(port, CKestaDialUpPort_BTHSetup::IDC_CHANNEL);
    labels.right = labels.left;
    labels.left = clientOnScreen(port).left;
    EXPECT_GT(ink(s2, labels), 0);
}

}  // namespace
