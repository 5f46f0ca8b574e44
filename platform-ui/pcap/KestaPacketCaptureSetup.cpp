/*
 * A tab change here deletes the current tab's window, allocates the chosen one and then selects
 * its index, so the two tabs take turns instead of staying alive together. The create methods get
 * their window from the matching alloc method and pass it to createTab, which places it under its
 * id and hands down the read-only state. The port and the capture client, looked up once in the
 * constructor, go to both kinds of tab.
 */
#include "platform-ui/pcap/KestaPacketCaptureSetup.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "platform-ui/pcap/KestaPCapSetupRows.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"

namespace {

const _QUORCTRL_TABCONTROLITEM kTabs[] = {
    {CKestaPacketCaptureSetup::TAB_CAPTURE_MODE, "Capture Mode", -1},
    {CKestaPacketCaptureSetup::TAB_FILTER, "Filter", -1},
};

}  // namespace

CKestaPacketCaptureSetup::CKestaPacketCaptureSetup(const char* name, int port)
    : CTabControl(name, 2, kTabs), m_iPort(port), m_pCapture(CKestaPacketCapturePage::captureClientOf(port))
{
}

int CKestaPacketCaptureSetup::onCreateChild()
{
    CTabControl::onCreateChild();
    createCaptureModeUI();
    setCurTabById(TAB_CAPTURE_MODE);
    return 0;
}

int CKestaPacketCaptureSetup::onTabChangeNotify(int id, int index)
{
    int current = -1;
    getCurTab(&current, nullptr);
    if (id == current)
        return 0;
    if (current == TAB_CAPTURE_MODE)
        deleteCaptureModeUI();
    else if (current == TAB_FILTER)
        deleteFilterUI();
    int made = -1;
    if (id == TAB_CAPTURE_MODE)
        made = createCaptureModeUI();
    else if (id == TAB_FILTER)
        made = createFilterUI();
    // An unknown id or a failed creation leaves made at -1 and selects index -1, because the old
    // window is already gone by then.
    setCurTabByIndex(made == 0 ? index : -1);
    return 0;
}

int CKestaPacketCaptureSetup::createTab(int id, CTabControl* tab)
{
    if (placeChild(tab, id) != 0) {
        quorlog(0, "tab(%d) not made!(ret=%d)", id, 11);
        return -1;
    }
    // A tab made during a capture is as read-only as the container.
    if (isReadOnly())
        tab->setReadOnly(1, 1);
    return 0;
}

int CKestaPacketCaptureSetup::createCaptureModeUI()
{
    // Deleting first frees the child id, so a repeated call replaces the window instead of adding
    // a second one under 201.
    deleteCaptureModeUI();
    return createTab(TAB_CAPTURE_MODE, allocCaptureModeTab());
}

int CKestaPacketCaptureSetup::deleteCaptureModeUI()
{
    deleteChildWindow(TAB_CAPTURE_MODE);
    return 0;
}

int CKestaPacketCaptureSetup::createFilterUI()
{
    deleteFilterUI();
    return createTab(TAB_FILTER, allocFilterTab());
}

int CKestaPacketCaptureSetup::deleteFilterUI()
{
    deleteChildWindow(TAB_FILTER);
    return 0;
}

CTabControl* CKestaPacketCaptureSetup::allocFilterTab()
{
    return new CKestaPCapSetup_Filter("Filter", m_iPort, m_pCapture);
}

CTabControl* CKestaPacketCaptureSetup::allocCaptureModeTab()
{
    return new CKestaPCapSetup_CaptureMode("Capture Mode", m_iPort, m_pCapture);
}
