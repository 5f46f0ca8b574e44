#include "gui/framework/CSkinButton.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <cstdlib>

CSkinButton::CSkinButton(const char* caption, const char* iconName, gal_pixel tabColor)
    : CControlWnd(caption, 0, nullptr)
{
    quorlog(6, "start ...");
    setClassName("vskinbutton");
    m_pCreateData = static_cast<VSKINBUTTON_CREATEDATA*>(std::calloc(1, sizeof(VSKINBUTTON_CREATEDATA)));
    if (m_pCreateData) {
        m_pCreateData->tabColor = tabColor;
        m_pCreateData->icon = loadImage(iconName);
    }
    m_dwAddData = reinterpret_cast<DWORD_PTR>(m_pCreateData);
    quorlog(6, "done!");
}

CSkinButton::~CSkinButton()
{
    quorlog(6, "start ...");
    std::free(m_pCreateData);
    m_dwAddData = 0;
    CBitMap::UnloadAllBitMaps(this);
    quorlog(6, "done!");
}

DWORD CSkinButton::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

int CSkinButton::isReadOnly()
{
    return m_hWnd != HWND_INVALID && (getWindowStyle() & VSKBS_READONLY) ? 1 : 0;
}

int CSkinButton::setReadOnly(int readOnly, int)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    if (readOnly)
        includeWindowStyle(VSKBS_READONLY);
    else
        excludeWindowStyle(VSKBS_READONLY);
    return 0;
}

void CSkinButton::getWndFonts(PLOGFONT* font)
{
    CControlWnd::getWndFonts(font);
    if (font)
        *font = g_stUIScheme.fonts[4];
}

void CSkinButton::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = PIXEL_black;
    if (disabled)
        *disabled = PIXEL_darkgray;
}

int CSkinButton::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    quorlog(6, "start ...");
    CWnd* parent = getParent();
    int ret = -1;
    if (parent && parent->getHwnd() != HWND_INVALID && sender && sender->getHwnd() != HWND_INVALID) {
        SendMessage(parent->getHwnd(), MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(sender->getHwnd()));
        ret = 0;
    }
    quorlog(6, "done!(ret=%d)", ret);
    return ret;
}

int CSkinButton::onSkinbtnFontChange(LOGFONT* font)
{
    quorlog(CWnd::logLine(1), "start(pLogFont=%p) ...", static_cast<void*>(font));
    CWnd* parent = getParent();
    const int ret =
        font && parent ? sendWndMessage(parent, MSG_SKINBTN_FONTCHANGED, 0, reinterpret_cast<LPARAM>(font)) : 0;
    quorlog(CWnd::logLine(1), "done!(ret=%d)", ret);
    return ret;
}

int CSkinButton::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_SKINBTN_FONTCHANGED)
        return onSkinbtnFontChange(reinterpret_cast<LOGFONT*>(lParam));
    return CControlWnd::onMiscMsg(message, wParam, lParam);
}

int CSkinButton::canHandleMiscMsg(int message)
{
    return message == MSG_SKINBTN_FONTCHANGED ? 1 : CControlWnd::canHandleMiscMsg(message);
}
