// The Detail grid of the discovery's devices.
#include "platform-ui/iptools/KestaDarAdaDisc_DeviceDetail.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaDarAdaClient_discover.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/KestaDarAda_ResultViews.h"
#include "platform-ui/iptools/KestaIpToolsPageBox.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned int kPageStepped = 61301;
constexpr int kStatusRunning = 4, kStatusPassed = 6;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;
// An attribute of this many characters or more is cut.
constexpr size_t kAttributeLimit = 12;

enum EContent { ATTRIBUTE, IPADDRESS, MACADDRESS, GROUPNAME, MACHINENAME, PING };

struct SColumn {
    int column;
    const char* const* heading;
    int share;
    EContent content;
};

const SColumn kColumns[] = {
#define KESTA_DARADA_DEVCOL(column, heading, share, content) {column, heading, share, content},
#include "platform-ui/iptools/KestaDarAdaResultRows.def"
#undef KESTA_DARADA_DEVCOL
};

stIPC_IPTOOLS_uiprof* uiSettingsOf(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    return net ? net->getUISettings() : nullptr;
}

std::string cellText(const stIPC_NWDISC_device& d, EContent content)
{
    char buf[32] = "";
    switch (content) {
    case ATTRIBUTE: return kestaDarAdaDeviceText(d.attribute(), kAttributeLimit);
    case IPADDRESS:
        if (!inet_ntop(AF_INET, d.ipaddress(), buf, sizeof buf))
            buf[0] = '\0';
        return buf;
    case MACADDRESS: {
        const uint8_t* m = d.macaddress();
        std::snprintf(buf, sizeof buf, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
        return buf;
    }
    case GROUPNAME: return kestaDarAdaDeviceText(d.groupname(), 0);
    case MACHINENAME: return kestaDarAdaDeviceText(d.machinename(), 0);
    case PING: return d.ping() != 0 ? g_strDarAdaPingOK : g_strDarAdaPingFail;
    }
    return "";
}

int cellId(int column, int row)
{
    return column * 1000 + row;
}

}  // namespace

std::string kestaDarAdaDeviceText(const std::string& text, size_t limit)
{
    if (text.empty())
        return g_strNotAvailable;
    if (limit > 0 && text.size() >= limit)
        return text.substr(0, limit - 1) + "...";
    return text;
}

CKestaDarAdaDisc_DeviceDetail::CKestaDarAdaDisc_DeviceDetail(const char* name, int port,
                                                             CKestaDarAdaClient_discover* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_pClient(client),
      m_pResult(kestaDarAdaResultOf(client)), m_pUISettings(uiSettingsOf(port))
{
}

int CKestaDarAdaDisc_DeviceDetail::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int rowH = g_stUIScheme.rowHeight;
    std::vector<_QUOR_CTRLDATA> table;
    int x = rc.left;
    for (const SColumn& c : kColumns) {
        const int w = width * c.share / 1000;
        table.push_back({"quorstatic", kLabelStyle, x, rc.top, w, rowH, 0, *c.heading, nullptr, nullptr, 0, nullptr});
        for (int r = 1; r <= ROWS; ++r)
            table.push_back({"quorstatic", kValueStyle, x, rc.top + r * rowH, w, rowH, cellId(c.column, r), "", nullptr,
                             nullptr, 0, nullptr});
        x += w;
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data()) || CTabControl::onCreateChild() != 0) {
        quorlog(2, "done!(ret=%d)", 12);
        return -1;
    }
    m_pPageBox = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, 1);
    const int boxW = width * 2 / 5;
    if (!m_pPageBox || !m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.top + (ROWS + 1) * rowH, boxW, rowH,
                                                 IDC_PAGE, this, WS_VISIBLE, 0)) {
        delete m_pPageBox;
        m_pPageBox = nullptr;
        quorlog(2, "done!(ret=%d)", 13);
        return -1;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAdaDisc_DeviceDetail::onMaintain(int arg)
{
    quorlog(2, "start ...");
    if (!m_pResult) {
        quorlog(2, "done!(ret=%d)", 11);
        return 0;
    }
    const stIPC_NWDISC_result& r = *m_pResult;
    const int devices = kesta_disc_devcount(r);
    const bool counted = r.status() == kStatusRunning || r.status() == kStatusPassed;
    m_iPages = std::max(counted ? (devices + ROWS - 1) / ROWS : 0, 1);
    int32_t chosen = 0, held = 0;
    kestaIpToolsGetUIWord(m_pUISettings, CKestaDarAda_Discovery::UIWORD_PAGECHOSEN, &chosen);
    kestaIpToolsGetUIWord(m_pUISettings, CKestaDarAda_Discovery::UIWORD_PAGE, &held);
    // A held page from a longer table shows its last page.
    m_iPage = chosen != 1 && arg == 1 ? m_iPages - 1 : std::clamp<int>(held, 0, m_iPages - 1);
    if (m_pPageBox) {
        m_pPageBox->setSize(m_iPages);
        m_pPageBox->setCurIndex(m_iPage);
    }
    for (int row = 1; row <= ROWS; ++row) {
        const int d = m_iPage * ROWS + row - 1;
        const bool used = d < devices;
        const stIPC_NWDISC_device device = used ? kesta_disc_device(r, d) : stIPC_NWDISC_device{};
        for (const SColumn& c : kColumns)
            setChildCaption(cellId(c.column, row), used ? cellText(device, c.content).c_str() : "");
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAdaDisc_DeviceDetail::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PAGE && code == kPageStepped &&
        kestaIpToolsPageStepped(m_pPageBox, m_pUISettings, CKestaDarAda_Discovery::UIWORD_PAGECHOSEN,
                                CKestaDarAda_Discovery::UIWORD_PAGE))
        postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}
