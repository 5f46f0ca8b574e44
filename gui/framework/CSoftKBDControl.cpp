#include "gui/framework/CSoftKBDControl.h"

#include "gui/framework/FrameworkLog.h"

CSoftKBDControl::CSoftKBDControl(char* text, const QUOREDIT_DWADDDATA* data) : CControlWnd(text, 0, nullptr)
{
    setClassName("quorkeyboard1");
    if (data)
        m_stAddData = *data;
    m_dwAddData = reinterpret_cast<DWORD_PTR>(&m_stAddData);
}

CSoftKBDControl::~CSoftKBDControl()
{
    // The window reads the record until it has gone.
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    m_stAddData = QUOREDIT_DWADDDATA{};
}

CSoftKBDControl* CSoftKBDControl::allocKBDControl(char* text, const QUOREDIT_DWADDDATA* data)
{
    if (CSoftKBDControl* platform = allocKBDControlExImpl(text, data))
        return platform;
    return new CSoftKBDControl(text, data);
}

int CSoftKBDControl::getKBDKeyChars(int key, char* text)
{
    return ownProc(KBDM_GETKEYCHARS, static_cast<WPARAM>(key), reinterpret_cast<LPARAM>(text), 0);
}

int CSoftKBDControl::getKBDTemplate(int mode, const QOKEYBOARD_TEMPLATE** out)
{
    const QOKEYBOARD_TEMPLATE* found = nullptr;
    const int answer = ownProc(KBDM_GETTEMPLATE, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(&found), 0);
    if (out)
        *out = found;
    return answer;
}

int CSoftKBDControl::canHandleMiscMsg(int message)
{
    if (message == KBDM_GETKEYCHARS || message == KBDM_GETTEMPLATE)
        return 1;
    return CControlWnd::canHandleMiscMsg(message);
}

int CSoftKBDControl::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case KBDM_GETKEYCHARS: return getKBDKeyChars(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
    case KBDM_GETTEMPLATE:
        return getKBDTemplate(static_cast<int>(wParam), reinterpret_cast<const QOKEYBOARD_TEMPLATE**>(lParam));
    default: return CControlWnd::onMiscMsg(message, wParam, lParam);
    }
}

int CSoftKBDControl::focusApplyBtn()
{
    if (m_hWnd == HWND_INVALID)
        return 0;
    HWND area = GetDlgItem(m_hWnd, KBD_ID_KEYAREA);
    HWND apply = area ? GetDlgItem(area, KBD_KEY_APPLY) : 0;
    if (!apply)
        return 0;
    SetFocusChild(apply);
    return 1;
}
