// The setup sub-tab of the TCP throughput tab.
#include "platform-ui/iptools/KestaIpTools_SetupTCPThrpt.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_tcpthrpt.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kEditApplied = 61201;
constexpr int kTextSize = 256;

enum EMode { Both, Server, Client };
enum EField { Mode, OwnAddress, LocalPort, Host, RemotePort, TestTime };

struct SRow {
    EMode mode;
    int id;
    const char* cls;
    DWORD style;
    const char* const* label;
    int low, high;
    EField field;
};

const SRow kRows[] = {
#define KESTA_TCPSETUP_ROW(mode, id, cls, style, label, low, high, field) \
    {mode, id, cls, style, label, low, high, field},
#define KESTA_TCPSETUP_ITEM(value, caption)
#include "platform-ui/iptools/KestaTcpThrptSetupRows.def"
#undef KESTA_TCPSETUP_ROW
#undef KESTA_TCPSETUP_ITEM
};

struct SItem {
    int value;
    const char* const* caption;
};

const SItem kItems[] = {
#define KESTA_TCPSETUP_ROW(mode, id, cls, style, label, low, high, field)
#define KESTA_TCPSETUP_ITEM(value, caption) {value, caption},
#include "platform-ui/iptools/KestaTcpThrptSetupRows.def"
#undef KESTA_TCPSETUP_ROW
#undef KESTA_TCPSETUP_ITEM
};

const SRow* rowOf(unsigned int id)
{
    for (const SRow& r : kRows)
        if (r.id == static_cast<int>(id))
            return &r;
    return nullptr;
}

}  // namespace

CKestaIpTools_SetupTCPThrpt::CKestaIpTools_SetupTCPThrpt(const char* name, CKestaNetTestClient_tcpthrpt* client)
    : CKestaIpProfileTab(name, IDC_PROFILE, client ? client->getProfileOBJ() : nullptr), m_pClient(client),
      m_pSetup(m_pProfile ? static_cast<stIPC_TCPTHRPT_setup*>(m_pProfile->getStoreBuffPtr()) : nullptr)
{
}

void CKestaIpTools_SetupTCPThrpt::ownAddress(int port, char* text, int size)
{
    text[0] = '\0';
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    const void* block = net ? net->getNetResultPtr(nullptr) : nullptr;
    if (!block)
        return;
    const socklen_t room = static_cast<socklen_t>(size);
    if (net->isInPPPoEMode())
        inet_ntop(AF_INET, static_cast<const stIPC_PPPoE_result*>(block)->ipaddr(), text, room);
    else if (net->isInDialUpMode())
        inet_ntop(AF_INET, static_cast<const stIPC_DialUp_result*>(block)->ipaddr(), text, room);
    else if (net->isInIPv4Mode())
        inet_ntop(AF_INET, static_cast<const stIPC_IPV4_result*>(block)->ipaddr(), text, room);
    else if (net->isInIPv6Mode())
        inet_ntop(AF_INET6, static_cast<const stIPC_IPV6_result*>(block)->ipaddr(), text, room);
}

int CKestaIpTools_SetupTCPThrpt::onCreateChild()
{
    quorlog(2, "start ...");
    const SRowFrame frame = placeProfileBox(g_strProfileTitle);

    const bool client = m_pSetup && m_pSetup->use_client() != 0;
    CKestaRowTable rows(this, frame.top);
    std::vector<_QUORCTRL_EDITLIMITS> limits(sizeof kRows / sizeof kRows[0]);
    for (size_t i = 0; i < limits.size(); ++i) {
        const SRow& r = kRows[i];
        if (r.mode == Server && client)
            continue;
        if (r.mode == Client && !client)
            continue;
        if (r.field == Mode) {
            CKestaRowTable::Items items;
            for (const SItem& item : kItems)
                items.push_back({item.value, *item.caption});
            rows.combo(r.id, *r.label, items);
            continue;
        }
        limits[i] = {{r.low, r.high}};
        rows.control(r.id, *r.label, r.cls, r.style, "", r.high ? &limits[i] : nullptr);
    }
    const int ret = rows.create(this) == 0 ? 0 : -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_SetupTCPThrpt::onInitChild()
{
    if (!m_pSetup)
        return -1;
    CKestaRowTable::selectById(this, 102, m_pSetup->use_client());
    char text[kTextSize];
    ownAddress(m_pClient ? m_pClient->getPortID() : 0, text, sizeof text);
    setChildCaption(103, text);
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(m_pSetup->server_locport()));
    setChildCaption(104, text);
    setChildCaption(105, m_pSetup->client_remhost().c_str());
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(m_pSetup->client_remport()));
    setChildCaption(106, text);
    std::snprintf(text, sizeof text, "%d", m_pSetup->client_testtime());
    setChildCaption(107, text);
    return 0;
}

int CKestaIpTools_SetupTCPThrpt::onMaintain(int)
{
    onInitChild();
    return 0;
}

int CKestaIpTools_SetupTCPThrpt::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    bool rebuild = false, changed = false;
    if (id == IDC_PROFILE) {
        rebuild = code == kProfileLoaded;
    } else if (id == 102 && m_pSetup) {
        m_pSetup->set_use_client(static_cast<int32_t>(code));
        changed = rebuild = true;
    } else if (const SRow* r = rowOf(id); r && m_pSetup && code == kEditApplied && r->field != OwnAddress) {
        char text[kTextSize] = {};
        if (getChildCaption(r->id, text, sizeof text) == 0) {
            text[kTextSize - 1] = '\0';
            // A hardware Enter skips the keyboard's check: the limits hold here.
            const long value = r->field == Host ? static_cast<long>(std::strlen(text)) : std::atol(text);
            if (value < r->low || value > r->high) {
                quorlog(1, "value of %u outside %d..%d refused", id, r->low, r->high);
                return 0;
            }
            changed = true;
            if (r->field == Host)
                m_pSetup->set_client_remhost(text);
            else if (r->field == LocalPort)
                m_pSetup->set_server_locport(std::atoi(text));
            else if (r->field == RemotePort)
                m_pSetup->set_client_remport(std::atoi(text));
            else if (r->field == TestTime)
                m_pSetup->set_client_testtime(std::atoi(text));
            else
                changed = false;
        }
    }
    if (changed && m_pProfile)
        m_pProfile->forceOBJModified(1);
    if (rebuild)
        recreateChild(0);
    else if (changed)
        onInitChild();
    return 0;
}
