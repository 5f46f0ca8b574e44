// The result sub-tab of the Trace Route tab.
#include "platform-ui/iptools/KestaIpTools_TraceResult.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsPageBox.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_Trace.h"
#include "store/iptools/IpTraceHops.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr unsigned int kPageStepped = 61301;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;

struct SColumn {
    int first;
    const char* const* heading;
    int share;
};

const SColumn kColumns[] = {
#define KESTA_TRACERESULT_COLUMN(first, heading, share) {first, heading, share},
#include "platform-ui/iptools/KestaTraceResultRows.def"
#undef KESTA_TRACERESULT_COLUMN
};

stIPC_IPTOOLS_uiprof* uiSettingsOf(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    return net ? net->getUISettings() : nullptr;
}

bool allZero(const uint8_t* bytes, int count)
{
    return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == 0; });
}

}  // namespace

CKestaIpTools_TraceResult::CKestaIpTools_TraceResult(const char* name, int port, CKestaNetTestClient_tracert* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_pClient(client),
      m_pResult(client ? static_cast<stIPC_TRACERT_result*>(client->getMeasResultPtr()) : nullptr),
      m_pUISettings(uiSettingsOf(port))
{
}

int CKestaIpTools_TraceResult::pageCount(const stIPC_TRACERT_result& r)
{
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

int CKestaIpTools_TraceResult::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int rowH = g_stUIScheme.rowHeight;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(
        {"quorstatic", kValueStyle, rc.left, rc.top, width, rowH, IDC_STATUS, "", nullptr, nullptr, 0, nullptr});
    int x = rc.left;
    for (const SColumn& c : kColumns) {
        const int w = width * c.share / 100;
        table.push_back(
            {"quorstatic", kLabelStyle, x, rc.top + rowH, w, rowH, 0, *c.heading, nullptr, nullptr, 0, nullptr});
        for (int r = 0; r < ROWS; ++r)
            table.push_back({"quorstatic", kValueStyle, x, rc.top + (2 + r) * rowH, w, rowH, c.first + r, "", nullptr,
                             nullptr, 0, nullptr});
        x += w;
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data())) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    CTabControl::onCreateChild();
    m_pPageBox = new CHorizSpinBox(g_strKestaPageInfoText, 1);
    const int boxW = width * 2 / 5;
    if (!m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - rowH, boxW, rowH, IDC_PAGE, this,
                                  WS_VISIBLE, 0)) {
        delete m_pPageBox;
        m_pPageBox = nullptr;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_TraceResult::onMaintain(int arg)
{
    quorlog(2, "start ...");
    if (!m_pResult) {
        quorlog(2, "done!(ret=%d)", 0);
        return 0;
    }
    const stIPC_TRACERT_result& r = *m_pResult;
    const int pages = pageCount(r);
    int32_t manual = 0, held = 0;
    kestaIpToolsGetUIWord(m_pUISettings, CKestaIpTools_Trace::UIWORD_MANUAL, &manual);
    kestaIpToolsGetUIWord(m_pUISettings, CKestaIpTools_Trace::UIWORD_PAGE, &held);
    int position = -1;
    if (m_pPageBox)
        m_pPageBox->getCurIndex(&position);
    quorlog(2, "with_manual_page=%d, layer=%d, page_index=%d", manual, arg, position);
    // A page held from a longer table is taken as the last one there is.
    const int page = manual == 0 && arg == 1 ? pages - 1 : std::clamp<int>(held, 0, pages - 1);
    if (m_pPageBox) {
        m_pPageBox->setSize(pages);
        m_pPageBox->setCurIndex(page);
    }
    const int hops = kesta_trace_hopcount(r);
    const bool v6 = r.use_inet6() != 0;
    for (int row = 0; row < ROWS; ++row) {
        const int h = page * ROWS + row;
        char number[16] = "", ttl[16] = "", address[INET6_ADDRSTRLEN] = "";
        if (h < hops) {
            const stIPC_TRACERT_hop hop = kesta_trace_hop(r, h);
            std::snprintf(number, sizeof number, "%d", h + 1);
            if (allZero(hop.hop_addr(), v6 ? 16 : 4)) {
                address[0] = '*';
                address[1] = '\0';
            } else {
                std::snprintf(ttl, sizeof ttl, "%d", hop.hop_resp());
                inet_ntop(v6 ? AF_INET6 : AF_INET, hop.hop_addr(), address, sizeof address);
            }
        }
        setChildCaption(kColumns[0].first + row, number);
        setChildCaption(kColumns[1].first + row, ttl);
        setChildCaption(kColumns[2].first + row, address);
    }
    setChildCaption(IDC_STATUS, statusLine(r));
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_TraceResult::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PAGE && code == kPageStepped &&
        kestaIpToolsPageStepped(m_pPageBox, m_pUISettings, CKestaIpTools_Trace::UIWORD_MANUAL,
                                CKestaIpTools_Trace::UIWORD_PAGE))
        postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}
