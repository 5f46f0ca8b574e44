// What the packet capture page, its Results container and the capture
// detail page share: the three result tabs (Summary, Trace, Frame Details)
// shown one tab window at a time, and the records they hand the saving.
#pragma once

#include "gui/framework/CTabControl.h"

// The capture result's store type.
constexpr int KESTA_PCAP_RESULT_TYPE = 12503;

// The tab's window over the host's client area; -1 (logged) when the tab is
// missing or its window cannot be made, the tab then freed.
int kestaPCapPlaceTab(CTabControl* host, int id, CWnd* tab);

// A change to tab id: the shown tab's window goes and the chosen one's is
// made through the host's own operations; an id of none of the three, or a
// tab that is not made, leaves no tab current. Host gives TAB_SUMMARY,
// TAB_TRACE, TAB_FRAMES and their create and delete operations.
template <class Host>
int kestaPCapChangeTab(Host& host, int id, int index)
{
    int current = -1;
    host.getCurTab(&current, nullptr);
    if (id == current)
        return 0;
    if (current == Host::TAB_SUMMARY)
        host.deleteSummaryUI();
    else if (current == Host::TAB_TRACE)
        host.deleteTraceUI();
    else if (current == Host::TAB_FRAMES)
        host.deleteFramesUI();
    int made = -1;
    if (id == Host::TAB_SUMMARY)
        made = host.createSummaryUI();
    else if (id == Host::TAB_TRACE)
        made = host.createTraceUI();
    else if (id == Host::TAB_FRAMES)
        made = host.createFramesUI();
    host.setCurTabByIndex(made == 0 ? index : -1);
    return 0;
}

// The setup or result record the saving asks of the host's port and the
// capture result type; -1 for another port or type, or without the record.
int kestaPCapRecord(int hostPort, int port, int type, void* record, int recordSize, void** data, int* size, int* flag);
