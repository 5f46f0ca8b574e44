/*
 * Hosts the three result tabs and leaves tab changes to the shared kestaPCapChangeTab, which calls
 * back into the create and delete operations here. A chosen tab is built anew from the port
 * number, so it looks up the client and its records afresh and keeps nothing in its own members
 * across a change.
 */
#include "platform-ui/pcap/KestaPacketCaptureResults.h"

#include "base/qolog.h"
#include "platform-ui/pcap/KestaPCapResults_Frames.h"
#include "platform-ui/pcap/KestaPCapResults_Summary.h"
#include "platform-ui/pcap/KestaPCapResults_Trace.h"
#include "platform-ui/pcap/KestaPCapTabs.h"

namespace {

const _QUORCTRL_TABCONTROLITEM kTabs[] = {
    {CKestaPacketCaptureResults::TAB_SUMMARY, "Summary", -1},
    {CKestaPacketCaptureResults::TAB_TRACE, "Trace", -1},
    {CKestaPacketCaptureResults::TAB_FRAMES, "Frame Details", -1},
};

}  // namespace

CKestaPacketCaptureResults::CKestaPacketCaptureResults(const char* name, int port)
    : CTabControl(name, 3, kTabs), m_iPort(port)
{
}

int CKestaPacketCaptureResults::onCreateChild()
{
    CTabControl::onCreateChild();
    createSummaryUI();
    setCurTabById(TAB_SUMMARY);
    return 0;
}

int CKestaPacketCaptureResults::onTabChangeNotify(int id, int index)
{
    // From Trace to Frame Details, for example, this runs deleteTraceUI, then createFramesUI, and
    // makes index current if that gave 0. A failed create leaves no tab current, so a second tap
    // on the same tab tries again.
    return kestaPCapChangeTab(*this, id, index);
}

int CKestaPacketCaptureResults::onMaintain(int)
{
    quorlog(CWnd::logLine(0), "maintain summary ...");
    // A tab that is not shown has no window, so getChild gives null and the message is skipped.
    if (CWnd* summary = getChild(TAB_SUMMARY))
        postWndMessage(summary, MSG_MAINTAIN, 0, 1);
    quorlog(CWnd::logLine(0), "maintain trace ...");
    if (CWnd* trace = getChild(TAB_TRACE))
        postWndMessage(trace, MSG_MAINTAIN, 0, 1);
    quorlog(CWnd::logLine(0), "done!(ret_val=%d)", 0);
    return 0;
}

int CKestaPacketCaptureResults::createSummaryUI()
{
    // Any window left under this id goes first, so that the id stands for one child; on the first
    // call there is none to delete.
    deleteSummaryUI();
    return kestaPCapPlaceTab(this, TAB_SUMMARY, new CKestaPCapResults_Summary("Summary", m_iPort));
}

int CKestaPacketCaptureResults::deleteSummaryUI()
{
    deleteChildWindow(TAB_SUMMARY);
    return 0;
}

int CKestaPacketCaptureResults::createTraceUI()
{
    deleteTraceUI();
    return kestaPCapPlaceTab(this, TAB_TRACE, new CKestaPCapResults_Trace("Trace", m_iPort));
}

int CKestaPacketCaptureResults::deleteTraceUI()
{
    deleteChildWindow(TAB_TRACE);
    return 0;
}

int CKestaPacketCaptureResults::createFramesUI()
{
    deleteFramesUI();
    return kestaPCapPlaceTab(this, TAB_FRAMES, new CKestaPCapResults_Frames("Frame Details", m_iPort));
}

int CKestaPacketCaptureResults::deleteFramesUI()
{
    deleteChildWindow(TAB_FRAMES);
    return 0;
}
