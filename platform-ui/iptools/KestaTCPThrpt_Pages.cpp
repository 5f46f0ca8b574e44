// The pages of the TCP throughput result tab.
#include "platform-ui/iptools/KestaTCPThrpt_Pages.h"

#include "client/KestaNetTestClient_tcpthrpt.h"
#include "gui/scheme/UIScheme.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpCaptions.h"
#include "store/iptools/IpTcpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;
constexpr DWORD kTitleStyle = 0x8000000;
constexpr int kText = 256;

enum EPage { Status, Throughput, Sessions };
enum EShown { Always, Server, Client, AnyMode, Speeds, Sizes };
enum EKind { LABEL, TITLE, NAMED };

struct SRow {
    EPage page;
    EShown shown;
    EKind kind;
    const char* const* label;
    int first, second;
};

const SRow kRows[] = {
#define KESTA_TCPPAGE_ROW(page, shown, kind, label, first, second) {page, shown, kind, label, first, second},
#include "platform-ui/iptools/KestaTcpThrptPageRows.def"
#undef KESTA_TCPPAGE_ROW
};

// The page's rows that hold for shown(row), from the top: a label in the
// left third, one value or two halves (bytes, bits) across the rest.
template <class Shown>
int layRows(CTabControl* tab, EPage page, Shown shown)
{
    RECT rc{0, 0, 0, 0};
    tab->getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int label = width / 3, value = width - label, half = value / 2;
    const int rowH = g_stUIScheme.rowHeight;
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top;
    for (const SRow& r : kRows) {
        if (r.page != page || !shown(r.shown))
            continue;
        if (r.kind == TITLE) {
            table.push_back(
                {"quorstatic", kTitleStyle, rc.left, y, width, rowH, 0, *r.label, nullptr, nullptr, 0, nullptr});
            y += rowH;
            continue;
        }
        int first = r.first, second = r.second;
        if (r.kind == NAMED) {
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, label, rowH, first, "", nullptr, nullptr, 0, nullptr});
            first = second;
            second = 0;
        } else {
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, label, rowH, 0, *r.label, nullptr, nullptr, 0, nullptr});
        }
        const int w = second ? half : value;
        table.push_back(
            {"quorstatic", kValueStyle, rc.left + label, y, w, rowH, first, "", nullptr, nullptr, 0, nullptr});
        if (second)
            table.push_back({"quorstatic", kValueStyle, rc.left + label + half, y, value - half, rowH, second, "",
                             nullptr, nullptr, 0, nullptr});
        y += rowH;
    }
    return tab->createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
}

bool statOf(const unsigned char* at, stIPC_TCPTHRPT_stat* stat)
{
    if (!at)
        return false;
    std::memcpy(stat->wire, at, stIPC_TCPTHRPT_stat::kSize);
    return true;
}

void address(int inet6, const uint8_t* v4, const uint8_t* v6, char* text)
{
    text[0] = '\0';
    inet_ntop(inet6 ? AF_INET6 : AF_INET, inet6 ? v6 : v4, text, kText);
}

void speedPair(CTabControl* tab, int first, int second, int32_t valid, int32_t speed)
{
    char a[kText], b[kText];
    _tcpthrpt_speed2cap(valid, speed, a, b);
    tab->setChildCaption(first, a);
    tab->setChildCaption(second, b);
}

void sizePair(CTabControl* tab, int first, int second, int32_t valid, uint32_t size)
{
    char a[kText], b[kText];
    _tcpthrpt_size2cap(valid, size, a, b);
    tab->setChildCaption(first, a);
    tab->setChildCaption(second, b);
}

void span(CTabControl* tab, int id, int32_t valid, int32_t from, int32_t to)
{
    char a[kText] = "", b[kText] = "", text[kText] = "";
    if (valid) {
        _tcpthrpt_time2cap(valid, static_cast<uint32_t>(from), a);
        _tcpthrpt_time2cap(valid, static_cast<uint32_t>(to), b);
        std::snprintf(text, sizeof text, "%s - %s sec", a, b);
    }
    tab->setChildCaption(id, text);
}

// The table's text with its first "%s" replaced: a translation is never a
// format.
void fillPattern(char* text, const char* pattern, const char* value)
{
    const char* at = std::strstr(pattern, "%s");
    if (!at)
        std::snprintf(text, kText, "%s", pattern);
    else
        std::snprintf(text, kText, "%.*s%s%s", static_cast<int>(at - pattern), pattern, value, at + 2);
}

}  // namespace

// ---- Status ----

CKestaTCPThrpt_Status::CKestaTCPThrpt_Status(const char* name, CKestaNetTestClient_tcpthrpt* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pClient(client)
{
}

int CKestaTCPThrpt_Status::onCreateChild()
{
    const bool server = m_pClient && m_pClient->isInServerMode();
    const bool client = m_pClient && m_pClient->isInClientMode();
    const int ret = layRows(this, Status, [&](int shown) {
        return shown == Always || (shown == Server && server) || (shown == Client && client) ||
               (shown == AnyMode && (server || client));
    });
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return ret;
}

int CKestaTCPThrpt_Status::onInitChild()
{
    if (!m_pClient)
        return -1;
    char text[kText] = "";
    m_pClient->fillOverallStatusCaption(text);
    setChildCaption(101, text);
    m_pClient->fillModeCaption(text);
    setChildCaption(102, text);
    const unsigned char* data = m_pClient->getSessionData();
    if (!data)
        return 0;
    stIPC_TCPTHRPT_result r;
    std::memcpy(r.wire, data, stIPC_TCPTHRPT_result::kSize);
    if (m_pClient->isInServerMode()) {
        const auto f = ip_tcp_form<stIPC_TCPTHRPT_srvform>(r);
        address(r.flag_inet6(), f.listen_addr4(), f.listen_addr6(), text);
        setChildCaption(103, text);
        std::snprintf(text, sizeof text, "%u", f.listen_port());
        setChildCaption(104, text);
    } else {
        const auto f = ip_tcp_form<stIPC_TCPTHRPT_cliform>(r);
        address(r.flag_inet6(), f.dest_addr4(), f.dest_addr6(), text);
        setChildCaption(105, text);
        std::snprintf(text, sizeof text, "%u", f.dest_port());
        setChildCaption(106, text);
    }
    stIPC_TCPTHRPT_stat s;
    if (statOf(m_pClient->getSessionStat(), &s)) {
        char a[kText], b[kText];
        _tcpthrpt_bigsize2cap(s.total_valid(), s.total_bytes(), a, b);
        setChildCaption(107, a);
        setChildCaption(108, b);
        speedPair(this, 111, 112, s.cur_valid(), s.speedcur());
        speedPair(this, 113, 114, s.cur_valid(), s.speedavg());
    }
    return 0;
}

int CKestaTCPThrpt_Status::onMaintain(int)
{
    const bool server = m_pClient && m_pClient->isInServerMode();
    const bool client = m_pClient && m_pClient->isInClientMode();
    const bool withServer = getChild(103) != nullptr, withClient = getChild(105) != nullptr;
    if (withServer != server || withClient != client)
        recreateChild(0);
    else
        onInitChild();
    return 0;
}

// ---- Throughput ----

CKestaTCPThrpt_Throughput::CKestaTCPThrpt_Throughput(const char* name, CKestaNetTestClient_tcpthrpt* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pClient(client)
{
}

int CKestaTCPThrpt_Throughput::onCreateChild()
{
    const int ret = layRows(this, Throughput, [&](int shown) {
        return shown == Always || (shown == Speeds && m_iPage == 0) || (shown == Sizes && m_iPage == 1);
    });
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return ret;
}

int CKestaTCPThrpt_Throughput::onInitChild()
{
    stIPC_TCPTHRPT_stat s;
    if (!m_pClient || !statOf(m_pClient->getSessionStat(), &s))
        return -1;
    span(this, 102, s.cur_valid(), s.cur_start(), s.cur_end());
    span(this, 103, s.total_valid(), s.total_start(), s.total_end());
    const int32_t cur = s.cur_valid();
    speedPair(this, 112, 113, cur, s.speedcur());
    speedPair(this, 114, 115, cur, s.speedmin());
    speedPair(this, 116, 117, cur, s.speedmax());
    speedPair(this, 118, 119, cur, s.speedavg());
    sizePair(this, 104, 105, cur, s.cur_bytes());
    sizePair(this, 106, 107, cur, s.min_bytes());
    sizePair(this, 108, 109, cur, s.max_bytes());
    sizePair(this, 110, 111, cur, s.avg_bytes());
    return 0;
}

int CKestaTCPThrpt_Throughput::onMaintain(int)
{
    onInitChild();
    return 0;
}

int CKestaTCPThrpt_Throughput::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = m_iPage;
    if (count)
        *count = 2;
    return 0;
}

int CKestaTCPThrpt_Throughput::onSubHBoxChange(int current, int selected)
{
    if (current == selected)
        return 0;
    m_iPage = selected;
    recreateChild(0);
    return 0;
}

// ---- Statistics ----

CKestaTCPThrpt_Statistics::CKestaTCPThrpt_Statistics(const char* name, CKestaNetTestClient_tcpthrpt* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pClient(client)
{
}

// ---- Sessions ----

CKestaTCPThrpt_SrvSessions::CKestaTCPThrpt_SrvSessions(const char* name, CKestaNetTestClient_tcpthrpt* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pClient(client)
{
}

int CKestaTCPThrpt_SrvSessions::pageCount()
{
    const int valid = m_pClient ? m_pClient->getSrvSessionNumber() : 0;
    return valid > 1 ? valid : 1;
}

int CKestaTCPThrpt_SrvSessions::onCreateChild()
{
    const int ret = layRows(this, Sessions, [](int) { return true; });
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return ret;
}

int CKestaTCPThrpt_SrvSessions::onInitChild()
{
    stIPC_TCPTHRPT_stat s;
    if (!m_pClient || !statOf(m_pClient->getSrvSessionStat(m_iPage), &s))
        return -1;
    char number[16], text[kText] = "";
    std::snprintf(number, sizeof number, "%d", m_iPage + 1);
    fillPattern(text, g_strTcpThrptSession, number);
    setChildCaption(101, text);
    m_pClient->fillSrvSessionOverallStatusCaption(m_iPage, text);
    setChildCaption(102, text);
    if (m_pClient->isSrvSessionValid(m_iPage)) {
        stIPC_TCPTHRPT_srvsession r;
        std::memcpy(r.wire, m_pClient->getSrvSessionData(m_iPage), stIPC_TCPTHRPT_srvsession::kSize);
        char peer[kText];
        address(r.flag_inet6(), r.peer_addr4(), r.peer_addr6(), peer);
        std::snprintf(text, sizeof text, "%s:%u", peer, r.peer_port());
        setChildCaption(103, text);
    }
    const int32_t cur = s.cur_valid();
    speedPair(this, 116, 117, cur, s.speedcur());
    speedPair(this, 118, 119, cur, s.speedmin());
    speedPair(this, 120, 121, cur, s.speedmax());
    speedPair(this, 122, 123, cur, s.speedavg());
    return 0;
}

int CKestaTCPThrpt_SrvSessions::onMaintain(int)
{
    int size = 1;
    if (auto* box = dynamic_cast<CHorizSpinBox*>(getSubHBox()))
        box->getSize(&size);
    if (size != pageCount())
        recreateChild(0);
    else
        onInitChild();
    return 0;
}

int CKestaTCPThrpt_SrvSessions::getSubHBoxInfo(int* current, int* count)
{
    const int pages = pageCount();
    if (m_iPage >= pages)
        m_iPage = pages - 1;
    if (current)
        *current = m_iPage;
    if (count)
        *count = pages;
    return 0;
}

int CKestaTCPThrpt_SrvSessions::onSubHBoxChange(int current, int selected)
{
    if (current == selected)
        return 0;
    m_iPage = selected;
    recreateChild(0);
    return 0;
}
