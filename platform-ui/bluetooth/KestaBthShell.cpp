/*
 * Carries out the shell's Bluetooth hooks: it makes the page and the icon, answers the icon's tap
 * and unpairs at close. Apart from the unpair, each call returns without waiting. The unpair sends
 * its request and then drives the frame's message handling itself, because the report that ends
 * the wait arrives through it.
 */
#include "platform-ui/bluetooth/KestaBthShell.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/bluetooth/KestaBTHDevInfoIcon.h"
#include "platform-ui/bluetooth/KestaBlueToothPage.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"

#include <new>

namespace {

constexpr int kIcon = 30138, kIconClicked = 4;
constexpr int kUnpairWait = 5;
// The IPC wait of one pass when the main loop has not set its own (microseconds).
constexpr int kIpcWait = 100000;

CMainPage* bluetoothPage(const kestapages::SCall&)
{
    return new (std::nothrow) CKestaBlueToothPage("Bluetooth");
}

const kestapages::SRow kPages[] = {
#include "platform-ui/bluetooth/KestaBthPages.def"
};

}  // namespace

CMainPage* kestaBthAllocPage(int pageId)
{
    return kestapages::make(kPages, kestapages::SCall{pageId, nullptr, 0, 0}, 2);
}

int kestaBthOnCommand(CMainFrame* frame, unsigned int id, unsigned int code)
{
    if (id != kIcon || code != kIconClicked)
        return 0;
    if (frame && frame->getMainPage(CKestaBlueToothPage::PAGE_ID))
        CKestaBlueToothPage::modalBlueToothInfo();
    else
        CKestaBlueToothPage::gotoBlueToothPage();
    return 0;
}

int kestaBthUnpairAtClose(CMainFrame* frame)
{
    CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient();
    if (!client || !client->isDevicePaired())
        return 0;
    const int32_t start = CMainFrame::s_readClock(nullptr);
    const int32_t deadline = start + kUnpairWait;
    client->unpairDevice(nullptr);
    // The request empties the pair result: the device counts as paired
    // until a report says otherwise.
    CKestaResultOBJ_BTHPair* pair = client->getPairRetOBJ();
    int32_t last = start;
    // Both tests are needed: the first waits for a new report, the second for one that says
    // unpaired.
    while (pair && (!pair->getPairRetData() || client->isDevicePaired())) {
        const int32_t now = CMainFrame::s_readClock(nullptr);
        // The clock counts whole seconds: a start at 100 gives the deadline 105, and the time-out
        // comes at the first reading of 106, over five and up to six seconds later.
        if (now > deadline) {
            quorlog(0, "bluetooth unpair time out!");
            return -1;
        }
        if (!frame)
            continue;
        const int wait = frame->getListenWait() > 0 ? frame->getListenWait() : kIpcWait;
        SendMessage(frame->getHwnd(), MSG_RECEIVEIPC, 0, static_cast<LPARAM>(wait));
        // The upkeep runs once per clock second, although a pass may last only a tenth of one.
        if (now != last) {
            last = now;
            frame->onMaintainApp();
        }
    }
    quorlog(2, "bluetooth unpair accomplished!");
    return 1;
}

CWnd* kestaBthAllocIcon(int)
{
    return new (std::nothrow) CKestaBTHDevInfoIcon(nullptr);
}

int kestaBthTopIcons(int type, int port, int* ids)
{
    if (type != 20000 && type != 20500 && type != 20503 && !(type == 20105 && port == 1004))
        return 0;
    if (ids)
        ids[0] = kIcon;
    return 1;
}
