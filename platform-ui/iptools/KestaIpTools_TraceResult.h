// CKestaIpTools_TraceResult: the result sub-tab of the Trace Route tab:
// the status line (102), the hops of the port's hop table five to a page
// (columns of KestaTraceResultRows.def) and the page box (101). It follows
// the newest page until the user picks one (UI words 21 and 22), which it
// keeps over reports until the next start. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpPagedResult.h"

class CKestaNetTestClient_tracert;
struct stIPC_TRACERT_result;

class CKestaIpTools_TraceResult : public CKestaIpPagedResult {
public:
    CKestaIpTools_TraceResult(const char* name, int port, CKestaNetTestClient_tracert* client);

    // Pages of a hop table: (hops + 4) / 5 while it is in progress (4) or
    // finished (6), hops read as 0 to 60; at least 1.
    static int pageCount(const stIPC_TRACERT_result& result);
    // The status line of a hop table.
    static const char* statusLine(const stIPC_TRACERT_result& result);

    static constexpr int IDC_PAGE = 101;
    static constexpr int IDC_STATUS = 102;

protected:
    // Nothing without a hop table.
    int pages() override;
    void showRow(int row, int index) override;
    const char* statusLine() override;

    CKestaNetTestClient_tracert* const m_pClient;  // borrowed
    stIPC_TRACERT_result* const m_pResult;         // borrowed, 1252 bytes
};
