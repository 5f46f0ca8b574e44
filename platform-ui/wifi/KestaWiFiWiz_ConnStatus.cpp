#include "platform-ui/wifi/KestaWiFiWiz_ConnStatus.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CProgressBar.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "platform-ui/wifi/KestaWiFiTexts.h"
#include "platform-ui/wifi/KestaWiFiWiz_Connect.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <vector>

int CKestaWiFiWiz_ConnStatus::s_bNoAdapterShown = 0;

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400000;
constexpr DWORD kBarStyle = 0x8000000;

struct SRow {
    const char* const* label;
    int id;
    int bar;
};
const SRow kRows[] = {
#define KESTA_WIFI_STATUS_ROW(label, id, bar) {&label, id, bar},
#include "platform-ui/wifi/KestaWiFiStatusRows.def"
#undef KESTA_WIFI_STATUS_ROW
};

}  // namespace

CKestaWiFiWiz_ConnStatus::CKestaWiFiWiz_ConnStatus(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(port),
      m_pWiFi(g_pKestaClient ? dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(port)) : nullptr)
{
}

int CKestaWiFiWiz_ConnStatus::onCreateChild()
{
    const auto [rc, width, title, row] = kestaTabFrame(this);
    // In the bar rows the value is a narrow field and the bar the rest.
    const int narrow = (width - title) / 4;
    int y = rc.top + g_stUIScheme.firstRowOffset;
    std::vector<_QUOR_CTRLDATA> table;
    for (const SRow& r : kRows) {
        table.push_back({"quorstatic", kLabelStyle, rc.left, y, title, row, 0, *r.label, nullptr, nullptr, 0, nullptr});
        const int w = r.bar ? narrow : width - title;
        table.push_back(
            {"quorstatic", kValueStyle, rc.left + title, y, w, row, r.id, "", nullptr, nullptr, 0, nullptr});
        if (r.bar)
            table.push_back({"progressbar", kBarStyle, rc.left + title + narrow, y + row / 4, width - title - narrow,
                             row / 2, r.bar, "", nullptr, nullptr, 0, nullptr});
        y += row;
    }
    createChildWindows(static_cast<int>(table.size()), table.data());
    for (int id : {IDC_SIGNAL_BAR, IDC_QUALITY_BAR})
        if (auto* bar = dynamic_cast<CProgressBar*>(getChild(id)))
            bar->setRange(0, 100);
    return 0;
}

int CKestaWiFiWiz_ConnStatus::onMaintain(int)
{
    return onInitChild();
}

int CKestaWiFiWiz_ConnStatus::onInitChild()
{
    const auto* r = m_pWiFi ? reinterpret_cast<const stIPC_WIFICONN_result*>(m_pWiFi->getWiFiStatusPtr()) : nullptr;
    stIPC_WIFICONN_result none;
    if (!r)
        r = &none;
    setChildCaption(51, miscwifi_connstat2overall(*r).c_str());
    auto setBar = [this](int id, int pos) {
        if (auto* bar = dynamic_cast<CProgressBar*>(getChild(id)))
            bar->setPos(pos);
    };
    if (!r->valid() || !r->connected()) {
        for (int id = 52; id <= 59; ++id)
            setChildCaption(id, "");
        setBar(IDC_SIGNAL_BAR, 0);
        setBar(IDC_QUALITY_BAR, 0);
    } else {
        char text[64];
        const uint8_t* b = r->bssid();
        setChildCaption(52, r->essid().c_str());
        std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
        setChildCaption(53, text);
        setChildCaption(54, r->frequency().c_str());
        std::snprintf(text, sizeof text, "%d", r->channel());
        setChildCaption(55, text);
        const std::string enc = r->enctype();
        setChildCaption(56, enc.empty() ? g_strWifiOff : enc.c_str());
        setChildCaption(57, r->mode().c_str());
        const int signal = r->cur_signal();
        std::snprintf(text, sizeof text, signal < 0 ? "%d dBm" : "%d %%", signal);
        setChildCaption(58, text);
        std::snprintf(text, sizeof text, "%d %%", r->cur_quality());
        setChildCaption(59, text);
        setBar(IDC_QUALITY_BAR, r->cur_quality());
        setBar(IDC_SIGNAL_BAR, signal);
        showChildWindow(IDC_SIGNAL_BAR, signal >= 0 ? SW_SHOW : SW_HIDE);
    }
    // No adapter: once per occurrence, however often the refresh comes.
    const bool noAdapter = r->valid() && !r->connecting() && r->state() == 1;
    if (!noAdapter) {
        s_bNoAdapterShown = 0;
    } else if (!s_bNoAdapterShown) {
        s_bNoAdapterShown = 1;
        modalInfoDialog(30072, g_strWiFiNoAdapterTitle, kWiFiNoAdapter, MB_OK, 0, this, 0x20, 0);
    }
    return 0;
}
