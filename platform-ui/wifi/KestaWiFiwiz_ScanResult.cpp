#include "platform-ui/wifi/KestaWiFiwiz_ScanResult.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr DWORD kRadioStyle = kStyle | 0x10;
constexpr DWORD kCellStyle = kStyle | QSS_NOTIFY | QSS_VCENTER;
constexpr unsigned int kPageStepped = 61301;
// A cell's press (static notify) and a radio box's click.
constexpr unsigned int kCellClicked = 4, kRadioClicked = 0;

struct SColumn {
    int first;
    const char* const* heading;
    int share;
};
const SColumn kColumns[] = {
#define KESTA_WIFI_AP_COLUMN(first, heading, share) {first, &heading, share},
#include "platform-ui/wifi/KestaWiFiApColumns.def"
#undef KESTA_WIFI_AP_COLUMN
};

const stIPC_WIFISCAN_result* resultOf(const unsigned char* block)
{
    return reinterpret_cast<const stIPC_WIFISCAN_result*>(block);
}

std::string securityOf(const stIPC_WIFISCAN_aprec& ap)
{
    const std::string type = ap.enctype();
    if (type == "Off")
        return ap.with_enc() ? "ON" : "OFF";
    return type;
}

std::string bssidOf(const uint8_t* b)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    return text;
}

}  // namespace

CKestaWiFiwiz_ScanResult::CKestaWiFiwiz_ScanResult(const char* name, int port)
    : CKestaIpTools_Base(name, port, 0, nullptr), m_pWiFi(dynamic_cast<CKestaNetClient_wifi*>(getNetClient())),
      m_pResult(m_pWiFi ? m_pWiFi->getScanResultPtr() : nullptr)
{
}

int CKestaWiFiwiz_ScanResult::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int row = g_stUIScheme.rowHeight;
    const int radioW = row;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(
        {"quorstatic", kStyle | QSS_VCENTER, rc.left, rc.top, width, row, IDC_STATE, "", nullptr, nullptr, 0, nullptr});
    for (int r = 0; r < ROWS; ++r)
        table.push_back({"vradiobox", kRadioStyle, rc.left, rc.top + (2 + r) * row, radioW, row, IDC_RADIO + r, "",
                         nullptr, nullptr, 0, nullptr});
    int x = rc.left + radioW;
    const int columnsW = width - radioW;
    for (const SColumn& c : kColumns) {
        const int w = columnsW * c.share / 100;
        table.push_back(
            {"quorstatic", kStyle | QSS_VCENTER, x, rc.top + row, w, row, 0, *c.heading, nullptr, nullptr, 0, nullptr});
        for (int r = 0; r < ROWS; ++r)
            table.push_back({"quorstatic", kCellStyle, x, rc.top + (2 + r) * row, w, row, c.first + r, "", nullptr,
                             nullptr, 0, nullptr});
        x += w;
    }
    createChildWindows(static_cast<int>(table.size()), table.data());
    if (!getChild(IDC_STATE))
        return -1;
    m_pPageBox = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, 1);
    const int boxW = width * 2 / 5;
    if (!m_pPageBox || !m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.top + (2 + ROWS) * row, boxW, row,
                                                 IDC_PAGE, this, WS_VISIBLE, 0)) {
        delete m_pPageBox;
        m_pPageBox = nullptr;
        return -1;
    }
    const gal_pixel back = m_pPageBox->getWindowBkColor();
    for (const SColumn& c : kColumns)
        for (int r = 0; r < ROWS; ++r)
            if (CWnd* cell = getChild(c.first + r))
                cell->setWindowBkColor(back, 1, 1);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaWiFiwiz_ScanResult::onInitChild()
{
    const stIPC_WIFISCAN_result* result = m_pResult ? resultOf(m_pResult) : nullptr;
    const bool valid = result && result->flag_valid();
    const bool running = valid && result->reserved0();
    const bool pass = valid && result->flag_pass();
    int pages = valid && (running || pass) ? (result->ap_number() + ROWS - 1) / ROWS : 0;
    if (pages < 1)
        pages = 1;
    int page = -1;
    if (m_pPageBox)
        m_pPageBox->getSelIndex(&page);
    page = kestaShowPage(m_pPageBox, pages, page);
    const int selected = m_pWiFi ? m_pWiFi->getScanAPSelect() : -1;
    for (int r = 0; r < ROWS; ++r) {
        const int n = page * ROWS + r;
        const auto* ap = m_pWiFi ? reinterpret_cast<const stIPC_WIFISCAN_aprec*>(m_pWiFi->getScanRecPtr(n)) : nullptr;
        const bool listed = ap && ap->channel() != 0;
        std::string texts[5];
        if (listed) {
            texts[0] = ap->essid();
            texts[1] = securityOf(*ap);
            texts[2] = ap->str_signal();
            texts[3] = ap->channel() < 0 ? "" : std::to_string(ap->channel());
            texts[4] = bssidOf(ap->bssid());
            setChildChecked(IDC_RADIO + r, n == selected ? 1 : 0);
        }
        kestaShowChild(this, IDC_RADIO + r, listed ? SW_SHOW : SW_HIDE);
        for (size_t c = 0; c < 5; ++c) {
            kestaSetChildText(this, kColumns[c].first + r, texts[c].c_str());
            enableChildWindow(kColumns[c].first + r, listed ? 1 : 0);
        }
    }
    const char* state = "";
    if (!valid)
        state = "";
    else if (pass)
        state = g_strWiFiScanFinished;
    else if (running)
        state = g_strWiFiScanInProgress;
    else if (result->flag_fail())
        state = g_strWiFiScanFail;
    kestaSetChildText(this, IDC_STATE, state);
    return 0;
}

int CKestaWiFiwiz_ScanResult::onMaintain(int)
{
    return onInitChild();
}

int CKestaWiFiwiz_ScanResult::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    bool refresh = false;
    if (id == IDC_PAGE && code == kPageStepped && m_pPageBox) {
        int selected = -1;
        if (m_pPageBox->getSelIndex(&selected) == 0 && selected >= 0)
            m_pPageBox->setCurIndex(selected);
        refresh = true;
    }
    int page = 0;
    if (m_pPageBox && m_pPageBox->getSelIndex(&page) != 0)
        page = 0;
    const int row = static_cast<int>(id % 1000);
    if (m_pWiFi && (code == kCellClicked || code == kRadioClicked) && id > 1000 && getChild(static_cast<int>(id)) &&
        row >= 1 && row <= ROWS) {
        const int n = page * ROWS + row - 1;
        if (n != m_pWiFi->getScanAPSelect()) {
            m_pWiFi->setScanAPSelect(n);
            // While connected only the mark moves; the setup stays.
            if (m_pWiFi->isAbleWiFiConnectAP())
                m_pWiFi->applySetup_ScanSel2PortSet();
            refresh = true;
            if (g_pQUORMainFrame)
                g_pQUORMainFrame->resetToolBox(-1);
        }
    }
    if (refresh)
        onInitChild();
    return 0;
}
