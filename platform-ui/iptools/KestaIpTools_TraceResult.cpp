// The result sub-tab of the Trace Route tab.
#include "platform-ui/iptools/KestaIpTools_TraceResult.h"

#include "client/IpcRecords.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpTools_Trace.h"
#include "store/iptools/IpTraceHops.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

const SIpResultColumn kColumns[] = {
#define KESTA_RESULT_COLUMN(first, heading, share) {first, heading, share},
#include "platform-ui/iptools/KestaTraceResultRows.def"
#undef KESTA_RESULT_COLUMN
};

// With IPv4 only the first 4 bytes of the hop address are tested, with IPv6 all 16.
bool allZero(const uint8_t* bytes, int count)
{
    return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == 0; });
}

}  // namespace

CKestaIpTools_TraceResult::CKestaIpTools_TraceResult(const char* name, int port, CKestaNetTestClient_tracert* client)
    : CKestaIpPagedResult(name, port,
                          {IDC_STATUS, IDC_PAGE, CKestaIpTools_Trace::UIWORD_MANUAL, CKestaIpTools_Trace::UIWORD_PAGE,
                           kColumns, static_cast<int>(std::size(kColumns))}),
      m_pClient(client), m_pResult(client ? static_cast<stIPC_TRACERT_result*>(client->getMeasResultPtr()) : nullptr)
{
}

int CKestaIpTools_TraceResult::pageCount(const stIPC_TRACERT_result& r)
{
    // Rounds up to whole pages: 12 hops give (12 + 4) / 5 = 3. No hops, or a state other than 4
    // and 6, still gives one page, so there is an empty table to show.
    const int status = r.state();
    const int pages = status == 4 || status == 6 ? (kesta_trace_hopcount(r) + ROWS - 1) / ROWS : 0;
    return std::max(pages, 1);
}

const char* CKestaIpTools_TraceResult::statusLine(const stIPC_TRACERT_result& r)
{
    switch (r.state()) {
    case 6: return g_strTraceStatFinished;
    case 4: return g_strTraceStatInProgress;
    case 5: return g_strTraceStatFailed;
    default: return g_strTraceStat;
    }
}

// Zero stands for no hop table. showRow and statusLine dereference m_pResult without a test, so
// they rely on not being called in that case.
int CKestaIpTools_TraceResult::pages()
{
    return m_pResult ? pageCount(*m_pResult) : 0;
}

void CKestaIpTools_TraceResult::showRow(int row, int h)
{
    const stIPC_TRACERT_result& r = *m_pResult;
    const bool v6 = r.use_inet6() != 0;
    char number[16] = "", ttl[16] = "", address[INET6_ADDRSTRLEN] = "";
    // Rows past the last hop keep three empty texts and so wipe what an earlier page left there.
    // With 12 hops the third page fills rows for h = 10 and 11 and blanks the other three.
    if (h < kesta_trace_hopcount(r)) {
        const stIPC_TRACERT_hop hop = kesta_trace_hop(r, h);
        std::snprintf(number, sizeof number, "%d", h + 1);
        // An all-zero address marks a hop without an address to show: it gets "*" and an empty
        // second column, but keeps its number, so the count stays unbroken.
        if (allZero(hop.hop_addr(), v6 ? 16 : 4)) {
            address[0] = '*';
            address[1] = '\0';
        } else {
            std::snprintf(ttl, sizeof ttl, "%d", hop.hop_resp());
            inet_ntop(v6 ? AF_INET6 : AF_INET, hop.hop_addr(), address, sizeof address);
        }
    }
    setCell(0, row, number);
    setCell(1, row, ttl);
    setCell(2, row, address);
}

const char* CKestaIpTools_TraceResult::statusLine()
{
    return statusLine(*m_pResult);
}
