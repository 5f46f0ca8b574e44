#include "platform-ui/iptools/KestaIpProfileTab.h"

#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"

#include <new>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;

}  // namespace

CKestaIpProfileTab::CKestaIpProfileTab(const char* name, int profileId, CStoreOBJ_base* profile)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pProfile(profile),
      m_nProfileId(profileId)
{
}

CWnd* CKestaIpProfileTab::allocStoreBox(const char* caption)
{
    return m_pProfile ? new (std::nothrow) CKestaStoreComboBox(caption, m_pProfile, nullptr) : nullptr;
}

CKestaIpProfileTab::SRowFrame CKestaIpProfileTab::placeProfileBox(const char* caption)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int row = g_stUIScheme.rowHeight;
    if (!getChild(m_nProfileId))
        if (CWnd* box = allocStoreBox(caption))
            if (!box->createWindow(rc.left, rc.top, width, row, m_nProfileId, this, WS_VISIBLE, 0))
                delete box;
    return {rc.left, rc.top + row + g_stUIScheme.firstRowOffset, width, width * g_stUIScheme.titlePercent / 100, row};
}

void CKestaIpProfileTab::addRow(std::vector<_QUOR_CTRLDATA>& table, const SRowFrame& frame, int y, const char* cls,
                                int id, const char* label, const char* caption, void* limits)
{
    table.push_back(
        {"quorstatic", kLabelStyle, frame.left, y, frame.title, frame.row, 0, label, nullptr, nullptr, 0, nullptr});
    table.push_back({cls, kControlStyle, frame.left + frame.title, y, frame.width - frame.title, frame.row, id, caption,
                     label, limits, 0, nullptr});
}
