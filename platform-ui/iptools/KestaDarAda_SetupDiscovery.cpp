// The discovery test's setup sub-tab.
#include "platform-ui/iptools/KestaDarAda_SetupDiscovery.h"

#include "base/qolog.h"
#include "client/KestaDarAdaClient_discover.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kEditApplied = 61201;
constexpr DWORD kBoxStyle = 0x8000000;
constexpr int kTextSize = 64;

enum EField { Begin, End, Arp, Snmp, Ping, NetBios };

struct SRow {
    int row, column, id;
    const char* cls;
    const char* const* caption;
    EField field;
};

const SRow kRows[] = {
#define KESTA_DARADA_SETUP_ROW(row, column, id, cls, caption, field) {row, column, id, cls, &caption, field},
#include "platform-ui/iptools/KestaDarAdaSetupRows.def"
#undef KESTA_DARADA_SETUP_ROW
};

const SRow* rowOf(unsigned int id)
{
    for (const SRow& r : kRows)
        if (static_cast<unsigned int>(r.id) == id)
            return &r;
    return nullptr;
}

int32_t fieldOf(const stIPC_NWDISC_setup& s, EField f)
{
    switch (f) {
    case Begin: return s.subnet_begin();
    case End: return s.subnet_end();
    case Arp: return s.arp();
    case Snmp: return s.snmp();
    case Ping: return s.ping();
    case NetBios: return s.netbios();
    }
    return 0;
}

void setField(stIPC_NWDISC_setup* s, EField f, int32_t v)
{
    switch (f) {
    case Begin: s->set_subnet_begin(v); break;
    case End: s->set_subnet_end(v); break;
    case Snmp: s->set_snmp(v); break;
    case Ping: s->set_ping(v); break;
    case NetBios: s->set_netbios(v); break;
    case Arp: break;  // shown only
    }
}

}  // namespace

CKestaDarAda_SetupDiscovery::CKestaDarAda_SetupDiscovery(const char* name, int port,
                                                         CKestaDarAdaClient_discover* client)
    : CKestaIpProfileTab(name, IDC_PROFILE, client ? client->getProfileOBJ() : nullptr), m_iPortID(port),
      m_pClient(client), m_pSetup(client ? static_cast<stIPC_NWDISC_setup*>(client->getMeasSetupPtr()) : nullptr)
{
}

int CKestaDarAda_SetupDiscovery::onCreateChild()
{
    quorlog(2, "start ...");
    const SRowFrame frame = placeProfileBox(g_strProfileTitle);
    std::vector<_QUOR_CTRLDATA> table;
    for (const SRow& r : kRows) {
        const int y = frame.top + r.row * frame.row;
        if (r.column < 0) {
            addRow(table, frame, y, r.cls, r.id, *r.caption, "", nullptr);
        } else {
            const int x = frame.left + frame.width * r.column / 3;
            table.push_back(
                {r.cls, kBoxStyle, x, y, frame.width / 3, frame.row, r.id, *r.caption, nullptr, nullptr, 0, nullptr});
        }
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data())) {
        quorlog(2, "done!(ret=%d)", 12);
        return -1;
    }
    CTabControl::onCreateChild();
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAda_SetupDiscovery::onMaintain(int)
{
    if (m_pSetup) {
        for (const SRow& r : kRows) {
            const int32_t v = fieldOf(*m_pSetup, r.field);
            if (r.column >= 0) {
                setChildChecked(r.id, v ? 1 : 0);
                continue;
            }
            in_addr a{};
            CKestaIpTools_Base::SubIndex2Addr(m_iPortID, v, &a);
            char text[INET_ADDRSTRLEN] = "0.0.0.0";
            inet_ntop(AF_INET, &a, text, sizeof text);
            setChildCaption(r.id, text);
        }
    }
    auto* tab = dynamic_cast<CKestaIpTools_Base*>(getParent());
    setReadOnly(tab && tab->isAbleStopTest() ? 1 : 0, 1);
    return 0;
}

int CKestaDarAda_SetupDiscovery::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        quorlog(2, "profile changed!");
        recreateChild(0);
        return 0;
    }
    const SRow* r = rowOf(id);
    if (!r || !m_pSetup)
        return 0;
    if (r->column >= 0) {
        if (code != 0)
            return 0;
        setField(m_pSetup, r->field, getChildChecked(r->id) ? 0 : 1);
    } else {
        if (code != kEditApplied)
            return 0;
        char text[kTextSize] = {};
        if (getChildCaption(r->id, text, sizeof text) != 0)
            return 0;
        text[kTextSize - 1] = '\0';
        in_addr a{};
        // Any "255" refuses the address, a middle number too.
        if (!std::strstr(text, "255") && inet_pton(AF_INET, text, &a) == 1) {
            int index = 0;
            if (CKestaIpTools_Base::Addr2SubIndex(m_iPortID, &a, &index))
                setField(m_pSetup, r->field, index);
        }
    }
    onMaintain(0);
    return 0;
}
