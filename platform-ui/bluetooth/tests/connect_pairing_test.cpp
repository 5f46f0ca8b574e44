// A pairing walked by the daemons' stand-in with a phone of its scenario:
// "Pair BT" on the Bluetooth page, the phone's two services in the
// connection tab's pages, and the paired phone's dial-up service offered to
// the IP tools page's port 1004.
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBlueToothPage.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Connect.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "store/features/KestaBthHelpers.h"

#include <chrono>
#include <cstring>
#include <string>

using namespace bthtest;

namespace {

using Status = CKestaBlueTooth_ConnStatus;
using Rec = CKestaBTHServiceRecUICtrl;

class StandInPairing : public BthShellTest {
protected:
    void SetUp() override
    {
        m_scenario = {"adapter plug 1 02-00-5E-00-00-B1 stand-in adapter",
                      "adapter ready 1",
                      "bluetooth device 66-55-44-33-22-11 Field phone",
                      "bluetooth service 0x1103 channel 3 Dial-up Networking",
                      "bluetooth service 0x1105 OBEX Object Push",
                      "bluetooth gap 20"};
        BthShellTest::SetUp();
    }
    // Receives until the pair result holds count services, at most 5 s.
    bool pairedWith(int count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        CKestaResultOBJ_BTHPair* pair = bth()->getPairRetOBJ();
        while (!pair->isDevPaired() || pair->getPairSrvRetValid() < count) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(20000);
            pump();
        }
        return true;
    }
    static std::string title(Status* v, int i)
    {
        auto* r = dynamic_cast<Rec*>(v->getChild(Status::IDC_RECORD + i));
        return r ? caption(r, Rec::IDC_NAME) : "";
    }
};

TEST_F(StandInPairing, ThePhonesServicesReachTheConnectionTabAndItsDialUpThePort)
{
    m_frame->pages = [](int id, void*) -> CMainPage* {
        return id == CKestaBlueToothPage::PAGE_ID ? new CKestaBlueToothPage("Bluetooth") : nullptr;
    };
    m_frame->gotoPage(CKestaBlueToothPage::PAGE_ID, nullptr, 0, 0, 0, 0);
    settle();
    CMainPage* page = m_frame->getMainPage(CKestaBlueToothPage::PAGE_ID);
    ASSERT_NE(nullptr, page);
    char reason[KESTA_IPTOOLS_REASON_SIZE] = "";
    EXPECT_EQ(0, KestaMiscIpTools_isAbleBluetoothDialUp(reason, sizeof reason));
    EXPECT_STREQ("Bluetooth Not Paired!", reason);

    std::memcpy(bth()->getSetupPtr_Pair() + 12, _bth_str_to_bdaddr("66-55-44-33-22-11"), 6);
    page->onCommand(30704, 0, nullptr);
    pump();
    ASSERT_TRUE(pairedWith(2));
    auto* tab = dynamic_cast<CKestaBlueTooth_Connect*>(page->getChild(103));
    ASSERT_NE(nullptr, tab);
    tab->updateStatus();
    pump();
    auto* v = dynamic_cast<Status*>(tab->getChild(CKestaBlueTooth_Connect::IDC_STATUS));
    ASSERT_NE(nullptr, v);
    pump();
    EXPECT_EQ("Pair Status : Accomplished", caption(v, Status::IDC_STATUS));
    EXPECT_EQ("66-55-44-33-22-11", caption(v, Status::IDC_REMOTE));
    EXPECT_EQ("2", caption(v, Status::IDC_SERVICES));
    EXPECT_FALSE(visible(v, Status::IDC_PASSCODE));

    v->onSubHBoxChange(0, 1);
    pump();
    EXPECT_EQ("1) Dial-up Networking", title(v, 0));
    EXPECT_EQ("2) OBEX Object Push", title(v, 1));
    EXPECT_EQ(1, KestaMiscIpTools_isAbleBluetoothDialUp(reason, sizeof reason));
    int channel = 0;
    EXPECT_EQ(1, CKestaBlueTooth_Base::isWithDialUpSrv(1004, &channel));
    EXPECT_EQ(3, channel);
}

}  // namespace
