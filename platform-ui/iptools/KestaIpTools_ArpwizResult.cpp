// The result sub-tab of the ARPWiz tab.
#include "platform-ui/iptools/KestaIpTools_ArpwizResult.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsPageBox.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"
#include "store/iptools/IpBlocks.h"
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
#define KESTA_ARPWIZRESULT_COLUMN(first, heading, share) {first, heading, share},
#include "platform-ui/iptools/KestaArpwizResultRows.def"
#undef KESTA_ARPWIZRESULT_COLUMN
};

stIPC_IPTOOLS_uiprof* uiSettingsOf(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    return net ? net->getUISettings() : nullptr;
}

}  // namespace

CKestaIpTools_ArpwizResult::CKestaIpTools_ArpwizResult(const char* name, int port, CKestaNetTestClient_arpwiz* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_pClient(client),
      m_pUISettings(uiSettingsOf(port))
{
}

int CKestaIpTools_ArpwizResult::onCreateChild()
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
    if (!initControls(1, static_cast<int>(table.size()), table.data()) || CTabControl::onCreateChild() != 0) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    m_pPageBox = new CHorizSpinBox(g_strKestaPageInfoText, 1);
    const int boxW = width * 2 / 5;
    if (!m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - rowH, boxW, rowH, IDC_PAGE, this,
                                  WS_VISIBLE, 0)) {
        delete m_pPageBox;
        m_pPageBox = nullptr;
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_ArpwizResult::onMaintain(int arg)
{
    quorlog(2, "start ...");
    const int records = m_pClient ? m_pClient->getValidArpNum() : 0;
    const int pages = std::max((records + ROWS - 1) / ROWS, 1);
    int32_t manual = 0, held = 0;
    kestaIpToolsGetUIWord(m_pUISettings, CKestaIpTools_Arpwiz::UIWORD_MANUAL, &manual);
    kestaIpToolsGetUIWord(m_pUISettings, CKestaIpTools_Arpwiz::UIWORD_PAGE, &held);
    // A held page beyond the table (a word from an older run) is its last.
    const int page = manual == 0 && arg == 1 ? pages - 1 : std::clamp<int>(held, 0, pages - 1);
    if (m_pPageBox) {
        m_pPageBox->setSize(pages);
        m_pPageBox->setCurIndex(page);
    }
    for (int row = 0; row < ROWS; ++row) {
        const int i = page * ROWS + row;
        char address[INET_ADDRSTRLEN] = "", time[24] = "", mac[24] = "";
        const auto* r =
            i < records && m_pClient ? static_cast<const stIPC_ARPWIZ_record*>(m_pClient->getArpRecord(i)) : nullptr;
        if (r) {
            inet_ntop(AF_INET, r->dst_addr4(), address, sizeof address);
            if (r->host_resp() != 0) {
                std::snprintf(time, sizeof time, "%.3f", r->host_resp() * 0.001);
                const uint8_t* m = r->mac_addr();
                std::snprintf(mac, sizeof mac, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
            } else {
                mac[0] = '*';
                mac[1] = '\0';
            }
        }
        setChildCaption(kColumns[0].first + row, address);
        setChildCaption(kColumns[1].first + row, time);
        setChildCaption(kColumns[2].first + row, mac);
    }
    auto* tab = dynamic_cast<CKestaIpTools_Base*>(getParent());
    const char* status = records == 0                    ? g_strArpwizStat
                         : tab && tab->isAbleStartTest() ? g_strArpwizStatFinished
                                                         : g_strArpwizStatInProgress;
    setChildCaption(IDC_STATUS, status);
    return 0;
}

int CKestaIpTools_ArpwizResult::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PAGE && code == kPageStepped &&
        kestaIpToolsPageStepped(m_pPageBox, m_pUISettings, CKestaIpTools_Arpwiz::UIWORD_MANUAL,
                                CKestaIpTools_Arpwiz::UIWORD_PAGE))
        postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}
