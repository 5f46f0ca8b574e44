#include "platform-ui/voip/KestaIpTools_DTMFVoIP.h"

#include "base/qolog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/voip/VoipEngine.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

struct SKey {
    unsigned int id;
    const char* key;
};

const SKey kKeys[] = {
#define KESTA_DTMF_KEY(id, key) {id, key},
#include "platform-ui/voip/KestaDtmfKeys.def"
#undef KESTA_DTMF_KEY
};
constexpr int kKeyCount = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);
constexpr int kPerRow = 4;

}  // namespace

CKestaIpTools_DTMFVoIP::CKestaIpTools_DTMFVoIP(const char* caption, int, CKestaNetTestClient_voip* client)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pClient(client)
{
}

int CKestaIpTools_DTMFVoIP::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = rc.right - rc.left;
    const int R = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const int key = W / 8, gap = key / 5;
    const int left = rc.left + (W - (kPerRow * key + (kPerRow - 1) * gap)) / 2;
    _QUOR_CTRLDATA table[2 + kKeyCount] = {};
    table[0] = {"quorstatic", WS_VISIBLE,       rc.left, rc.top,  W, R,
                IDC_TITLE,    g_strVoipTabDtmf, nullptr, nullptr, 0, nullptr};
    table[1] = {"quorstatic", WS_VISIBLE, rc.left, rc.top + R, W, R, IDC_DISPLAY, "", nullptr, nullptr, 0, nullptr};
    for (int k = 0; k < kKeyCount; ++k) {
        // Rows 4, 6, 8 and 10 of the tab, counted from 1.
        const int row = 3 + 2 * (k / kPerRow), col = k % kPerRow;
        table[2 + k] = {"pushbutton",
                        WS_VISIBLE,
                        left + col * (key + gap),
                        rc.top + row * R,
                        key,
                        R,
                        static_cast<int>(kKeys[k].id),
                        kKeys[k].key,
                        nullptr,
                        nullptr,
                        0,
                        nullptr};
    }
    int ret = 0;
    if (!initControls(1, 2 + kKeyCount, table))
        ret = 12;
    else if (CTabControl::onCreateChild() != 0)
        ret = 2;
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

int CKestaIpTools_DTMFVoIP::onMaintain(int)
{
    if (m_szDigits[0] == '\0')
        return 0;
    char text[MAX_DIGITS + 2];
    std::snprintf(text, sizeof text, "%s ", m_szDigits);
    setChildCaption(IDC_DISPLAY, text);
    return 0;
}

int CKestaIpTools_DTMFVoIP::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    for (const SKey& k : kKeys) {
        if (k.id != id)
            continue;
        const size_t n = std::strlen(m_szDigits);
        if (n < static_cast<size_t>(MAX_DIGITS)) {
            m_szDigits[n] = k.key[0];
            m_szDigits[n + 1] = '\0';
        }
        if (g_pVoipEngine)
            g_pVoipEngine->dialDTMF(k.key[0]);
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
        return 0;
    }
    return 0;
}
