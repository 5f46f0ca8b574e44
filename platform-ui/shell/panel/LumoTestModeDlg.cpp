#include "platform-ui/shell/panel/LumoTestModeDlg.h"

#include "gui/framework/CCheckBox.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr DWORD kButtonStyle = WS_VISIBLE | 0x0220;
constexpr int kMargin = 20;
constexpr int kPerColumn = 5;

const _QUOR_CTRLDATA* bottomButtons()
{
    static _QUOR_CTRLDATA buttons[2];
    buttons[0] = _QUOR_CTRLDATA{"pushbutton", kButtonStyle, 0,       0, 0,      0, CLumoTestModeDlg::IDC_YES,
                                g_strBtnYES,  nullptr,      nullptr, 0, nullptr};
    buttons[1] = _QUOR_CTRLDATA{"pushbutton", kButtonStyle, 0,       0, 0,      0, CLumoTestModeDlg::IDC_NO,
                                g_strBtnNO,   nullptr,      nullptr, 0, nullptr};
    return buttons;
}

}  // namespace

CLumoTestModeDlg::CLumoTestModeDlg(const char* title, CWnd* owner)
    : CSkinDialog(title, 2, bottomButtons(), 0, nullptr, owner)
{
}

RECT CLumoTestModeDlg::boxRect(int i, int n, int w, int h)
{
    // Above ten entries more columns share the width, so that every box
    // stays inside the dialog.
    const int columns = n < 6 ? 1 : n <= 10 ? 2 : (n + kPerColumn - 1) / kPerColumn;
    const int colW = (w - 2 * kMargin) / columns;
    const int pitch = (h - 2 * kMargin) / kPerColumn;
    const int x = kMargin + (i / kPerColumn) * colW, y = kMargin + (i % kPerColumn) * pitch;
    return RECT{x, y, x + colW - 10, y + 20};
}

int CLumoTestModeDlg::onCreateChild()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int w = client.right - client.left, h = client.bottom - client.top;
    const int n = m_iCount < 0 ? 0 : m_iCount > kMaxEntries ? kMaxEntries : m_iCount;
    for (int i = 0; i < n; ++i) {
        const RECT rc = boxRect(i, n, w, h);
        auto* box = new CCheckBox(m_stEntries[i].caption ? m_stEntries[i].caption : m_stEntries[i].mode, nullptr);
        box->createWindow(client.left + rc.left, client.top + rc.top, rc.right - rc.left, rc.bottom - rc.top,
                          IDC_FIRST + i, this, WS_VISIBLE, 0);
    }
    return 0;
}

int CLumoTestModeDlg::onInitChild()
{
    for (int i = 0; i < m_iCount && i < kMaxEntries; ++i)
        if (auto* box = dynamic_cast<CCheckBox*>(getChild(IDC_FIRST + i)))
            box->setChecked(i == m_iSelected ? 1 : 0);
    return 0;
}

int CLumoTestModeDlg::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    if (id == IDC_YES) {
        if (m_iSelected >= 0 && m_iSelected < m_iCount) {
            const SEntry& e = m_stEntries[m_iSelected];
            onCommand_TestMode(e.module, e.mode, e.modeId);
            endDialog(IDC_YES, 0);
        }
        return 0;
    }
    if (id == IDC_NO) {
        endDialog(IDC_NO, 0);
        return 0;
    }
    const int index = findModeByID(static_cast<int>(id));
    if (index >= 0) {
        m_iSelected = index;
        // Also for the ticked box: a tap must not leave it unticked.
        onInitChild();
    }
    return 0;
}

int CLumoTestModeDlg::onCommand_TestMode(const char*, const char*, int)
{
    return 0;
}

int CLumoTestModeDlg::findModeByID(int id) const
{
    const int index = id - IDC_FIRST;
    return index >= 0 && index < m_iCount && index < kMaxEntries ? index : -1;
}

int CLumoTestModeDlg::findModeByName(const char* module, const char* mode) const
{
    if (!mode || !*mode)
        return -1;
    for (int i = 0; i < m_iCount && i < kMaxEntries; ++i)
        if (std::strcmp(m_stEntries[i].mode, mode) == 0 && (!module || std::strcmp(m_stEntries[i].module, module) == 0))
            return i;
    return -1;
}
