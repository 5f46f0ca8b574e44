#include "platform-ui/wifi/KestaWiFiWizInfoDlg.h"

#include "gui/framework/CMainFrame.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <string>

namespace {

constexpr uint32_t kStyle = 0x8000121;
constexpr int kLeft = 30, kTop = 20, kLabelW = 130, kRowH = 24, kPitch = 34;

struct SRow {
    const char* const* label;
    int id;
};
const SRow kRows[] = {
#define KESTA_WIFI_INFO_ROW(label, id) {&label, id},
#include "platform-ui/wifi/KestaWiFiInfoRows.def"
#undef KESTA_WIFI_INFO_ROW
};
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// The captions are the string table's of the moment: filled at each
// construction (user-interface thread only).
const _QUOR_CTRLDATA* buttons()
{
    static _QUOR_CTRLDATA table[1];
    table[0] = {"pushbutton", 0x8000220, 0, 0, 0, 0, 1, g_strBtnOK, nullptr, nullptr, 0, nullptr};
    return table;
}

const _QUOR_CTRLDATA* controls()
{
    static _QUOR_CTRLDATA table[2 * kRowCount];
    for (int i = 0; i < kRowCount; ++i) {
        const int y = kTop + i * kPitch;
        table[2 * i] = {"quorstatic",    kStyle,  kLeft,   y, kLabelW, kRowH, 0,
                        *kRows[i].label, nullptr, nullptr, 0, nullptr};
        table[2 * i + 1] = {"quorstatic", kStyle, kLeft + kLabelW, y,       2 * kLabelW, kRowH,
                            kRows[i].id,  "",     nullptr,         nullptr, 0,           nullptr};
    }
    return table;
}

}  // namespace

CKestaWiFiWizInfoDlg::CKestaWiFiWizInfoDlg(const char* title, const stIPC_WIFICONN_result* result)
    : CSkinDialog(title, 1, buttons(), 2 * kRowCount, controls(), nullptr), m_pResult(result)
{
}

int CKestaWiFiWizInfoDlg::onInitChild()
{
    const int ret = CSkinDialog::onInitChild();
    std::string values[kRowCount];
    const stIPC_WIFICONN_result* r = m_pResult;
    if (r && r->valid() && r->connected()) {
        // The table's text is no format of ours to run: its %s is replaced.
        values[0] = g_strWiFiConnectedTo;
        if (const size_t at = values[0].find("%s"); at != std::string::npos)
            values[0].replace(at, 2, r->essid());
        char text[64];
        const uint8_t* b = r->bssid();
        std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
        values[1] = text;
        values[2] = std::to_string(r->channel());
        values[3] = r->enctype();
        values[4] = r->mode();
    } else {
        values[0] = g_strWiFiNotConnected;
        for (int i = 1; i < kRowCount; ++i)
            values[i] = g_strNotAvailable;
    }
    for (int i = 0; i < kRowCount; ++i)
        if (CWnd* value = getChild(kRows[i].id))
            value->setCaption(values[i].c_str());
    return ret;
}

int CKestaWiFiWizInfoDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == 1 && code == 0 && g_pQUORMainFrame) {
        endDialog(1, 0);
        return 0;
    }
    return CSkinDialog::onCommand(id, code, sender);
}
