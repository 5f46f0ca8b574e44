// The Summary and the counts views of the discovery's result.
#include "platform-ui/iptools/KestaDarAda_ResultViews.h"

#include "base/qolog.h"
#include "client/KestaDarAdaClient_discover.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kStatusRunning = 4, kStatusFailed = 5, kStatusPassed = 6;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;

enum EKind { NUMBER, SPEED, DUPLEX };
enum EView { GLOBAL, NETWORKS };

struct SSummaryRow {
    int id;
    const char* const* label;
    EKind kind;
    int (*value)(const stIPC_NWDISC_result& r);
};

const SSummaryRow kSummary[] = {
#define KESTA_DARADA_SUMMARY(id, label, kind, value) \
    {id, label, kind, [](const stIPC_NWDISC_result& r) -> int { return value; }},
#include "platform-ui/iptools/KestaDarAdaResultRows.def"
#undef KESTA_DARADA_SUMMARY
};

struct SLink {
    EKind kind;
    int value;
    const char* const* text;
};

const SLink kLinks[] = {
#define KESTA_DARADA_LINK(kind, value, text) {kind, value, text},
#include "platform-ui/iptools/KestaDarAdaResultRows.def"
#undef KESTA_DARADA_LINK
};

struct SCountRow {
    EView view;
    int id;
    const char* const* label;
    int (*value)(const stIPC_NWDISC_result& r);
};

const SCountRow kCounts[] = {
#define KESTA_DARADA_COUNT(view, id, label, value) \
    {view, id, label, [](const stIPC_NWDISC_result& r) -> int { return value; }},
#include "platform-ui/iptools/KestaDarAdaResultRows.def"
#undef KESTA_DARADA_COUNT
};

bool isShown(const stIPC_NWDISC_result& r)
{
    return r.status() == kStatusRunning || r.status() == kStatusPassed;
}

void setNumber(CTabControl* view, int id, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    view->setChildCaption(id, text);
}

// A label and its value field in one row at y.
void addRow(std::vector<_QUOR_CTRLDATA>* table, const RECT& rc, int y, int id, const char* label)
{
    const int width = rc.right - rc.left, h = g_stUIScheme.rowHeight;
    const int lw = width * g_stUIScheme.titlePercent / 100;
    table->push_back({"quorstatic", kLabelStyle, rc.left, y, lw, h, 0, label, nullptr, nullptr, 0, nullptr});
    table->push_back({"quorstatic", kValueStyle, rc.left + lw, y, width - lw, h, id, "", nullptr, nullptr, 0, nullptr});
}

}  // namespace

const stIPC_NWDISC_result* kestaDarAdaResultOf(CKestaDarAdaClient_discover* client)
{
    return client ? static_cast<const stIPC_NWDISC_result*>(client->getMeasResultPtr()) : nullptr;
}

const char* kestaDarAdaLinkText(int kind, int value)
{
    for (const SLink& l : kLinks)
        if (l.kind == (kind == 0 ? SPEED : DUPLEX) && l.value == value)
            return *l.text;
    return "";
}

// ---- Summary ----

CKestaDarAdaDiscovery_ResultSummary::CKestaDarAdaDiscovery_ResultSummary(const char* name, int port,
                                                                         CKestaDarAdaClient_discover* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_pClient(client),
      m_pResult(kestaDarAdaResultOf(client))
{
}

int CKestaDarAdaDiscovery_ResultSummary::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int h = g_stUIScheme.rowHeight;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back({"quorstatic", kValueStyle, rc.left, rc.top, rc.right - rc.left, h, IDC_STATUS,
                     g_strDarAdaDiscStatus, nullptr, nullptr, 0, nullptr});
    int y = rc.top + h;
    for (const SSummaryRow& row : kSummary) {
        addRow(&table, rc, y, row.id, *row.label);
        y += h;
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data()) || CTabControl::onCreateChild() != 0) {
        quorlog(2, "done!(ret=%d)", 12);
        return -1;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAdaDiscovery_ResultSummary::onMaintain(int)
{
    quorlog(2, "start ...");
    if (!m_pResult) {
        quorlog(2, "done!(ret=%d)", 11);
        return 0;
    }
    const stIPC_NWDISC_result& r = *m_pResult;
    if (isShown(r))
        for (const SSummaryRow& row : kSummary) {
            if (row.kind == NUMBER)
                setNumber(this, row.id, row.value(r));
            else
                setChildCaption(row.id, kestaDarAdaLinkText(row.kind == SPEED ? 0 : 1, row.value(r)));
        }
    const char* status = g_strDarAdaDiscStatus;
    if (r.status() == kStatusPassed)
        status = g_strDarAdaDiscPass;
    else if (r.status() == kStatusFailed)
        status = g_strDarAdaDiscFailed;
    else if (r.status() == kStatusRunning)
        status = kestaDarAdaPhaseText(r.phase());  // null keeps the line
    if (status)
        setChildCaption(IDC_STATUS, status);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

// ---- counts ----

CKestaDarAdaDisc_Counts::CKestaDarAdaDisc_Counts(const char* name, int port, CKestaDarAdaClient_discover* client,
                                                 int view)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_iView(view),
      m_pClient(client), m_pResult(kestaDarAdaResultOf(client))
{
}

int CKestaDarAdaDisc_Counts::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top;
    for (const SCountRow& row : kCounts)
        if (row.view == m_iView) {
            addRow(&table, rc, y, row.id, *row.label);
            y += g_stUIScheme.rowHeight;
        }
    createChildWindows(static_cast<int>(table.size()), table.data());
    return 0;
}

int CKestaDarAdaDisc_Counts::onInitChild()
{
    if (!m_pResult || !isShown(*m_pResult))
        return 0;
    for (const SCountRow& row : kCounts)
        if (row.view == m_iView)
            setNumber(this, row.id, row.value(*m_pResult));
    return 0;
}

CKestaDarAdaDisc_DeviceSummary::CKestaDarAdaDisc_DeviceSummary(const char* name, int port,
                                                               CKestaDarAdaClient_discover* client)
    : CKestaDarAdaDisc_Counts(name, port, client, GLOBAL)
{
}

CKestaDarAdaDiscovery_ResultNetworks::CKestaDarAdaDiscovery_ResultNetworks(const char* name, int port,
                                                                           CKestaDarAdaClient_discover* client)
    : CKestaDarAdaDisc_Counts(name, port, client, NETWORKS)
{
}
