#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"

#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "store/features/KestaBthHelpers.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr DWORD kCheckStyle = kStyle | 0x10;
constexpr int kClasses = 4;

const qo_sdpsrv_record& recordOf(const unsigned char* bytes)
{
    return *reinterpret_cast<const qo_sdpsrv_record*>(bytes);
}

int classCount(const qo_sdpsrv_record& r)
{
    const int n = r.uuid_num();
    return n < 0 ? 0 : n > kClasses ? kClasses : n;
}

}  // namespace

CKestaBTHServiceRecUICtrl::CKestaBTHServiceRecUICtrl(const char* caption)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr))
{
}

int CKestaBTHServiceRecUICtrl::isNeedChildWnd(const unsigned char* record, int id)
{
    if (!record)
        return 0;
    const qo_sdpsrv_record& r = recordOf(record);
    if (id == IDC_NAME)
        return 1;
    if (id >= IDC_CLASS && id < IDC_CLASS + kClasses)
        return classCount(r) > id - IDC_CLASS ? 1 : 0;
    if (id == IDC_L2CAP)
        return r.with_l2cap() ? 1 : 0;
    if (id == IDC_RFCOMM)
        return r.with_rfcomm() ? 1 : 0;
    if (id == IDC_OBEX)
        return r.with_obex() ? 1 : 0;
    return 0;
}

int CKestaBTHServiceRecUICtrl::setServiceRecord(const char* title, const unsigned char* record)
{
    std::snprintf(m_szTitle, sizeof m_szTitle, "%s", title ? title : "");
    if (record) {
        std::memcpy(m_record, record, sizeof m_record);
        m_bRecord = 1;
    } else {
        std::memset(m_record, 0, sizeof m_record);
        m_bRecord = 0;
    }
    const unsigned char* now = m_bRecord ? m_record : nullptr;
    bool differs = false;
    for (int id = IDC_NAME; id <= IDC_OBEX; ++id)
        differs = differs || (getChild(id) != nullptr) != (isNeedChildWnd(now, id) != 0);
    if (differs)
        return recreateChild(1);
    return onInitChild();
}

int CKestaBTHServiceRecUICtrl::onCreateChild()
{
    if (!m_bRecord)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int x = rc.left + R / 2, w = rc.right - rc.left - R;
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top;
    table.push_back({"quorstatic", kStyle | QSS_VCENTER, x, y, w, R, IDC_NAME, "", nullptr, nullptr, 0, nullptr});
    for (int k = 0; k < kClasses; ++k)
        if (isNeedChildWnd(m_record, IDC_CLASS + k)) {
            y += R;
            table.push_back({"quorstatic", kStyle | QSS_VCENTER, x + R, y, w - R, R, IDC_CLASS + k, "", nullptr,
                             nullptr, 0, nullptr});
        }
    static const struct {
        int id;
        const char* caption;
        int share;
    } kChecks[] = {{IDC_L2CAP, "L2CAP", 25}, {IDC_RFCOMM, "RFCOMM", 45}, {IDC_OBEX, "OBEX", 25}};
    bool line = false;
    int cx = x + R;
    for (const auto& c : kChecks) {
        if (!isNeedChildWnd(m_record, c.id))
            continue;
        if (!line)
            y += R;
        line = true;
        const int cw = (w - R) * c.share / 100;
        table.push_back({"vcheckbox", kCheckStyle, cx, y, cw, R, c.id, c.caption, nullptr, nullptr, 0, nullptr});
        cx += cw;
    }
    createChildWindows(static_cast<int>(table.size()), table.data());
    return 0;
}

int CKestaBTHServiceRecUICtrl::onInitChild()
{
    if (!m_bRecord)
        return 0;
    const qo_sdpsrv_record& r = recordOf(m_record);
    const std::string name = r.srv_name();
    char line[TITLE_SIZE + KESTA_BTH_CAPTION_SIZE + 1] = "";
    if (!name.empty())
        std::snprintf(line, sizeof line, "%s%s", m_szTitle, name.c_str());
    kestaSetChildText(this, IDC_NAME, line);
    for (int k = 0; k < classCount(r); ++k)
        kestaSetChildText(this, IDC_CLASS + k, _bth_srvclass2str(r.uuids(k)));
    setChildChecked(IDC_L2CAP, r.with_l2cap() ? 1 : 0);
    setChildChecked(IDC_OBEX, r.with_obex() ? 1 : 0);
    if (r.with_rfcomm()) {
        char rfcomm[32];
        std::snprintf(rfcomm, sizeof rfcomm, "RFCOMM(chan=%d)", r.rfcomm_chan());
        kestaSetChildText(this, IDC_RFCOMM, rfcomm);
        setChildChecked(IDC_RFCOMM, 1);
    } else {
        setChildChecked(IDC_RFCOMM, 0);
    }
    return 0;
}
