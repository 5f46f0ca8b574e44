#include "module-ui/widgets/CHexSoftKBDDialog.h"

#include <cstdio>
#include <cstring>

CHexStaticDialog::CHexStaticDialog(const char* caption, const char* second) : CStatic(caption, second) {}

void CHexStaticDialog::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CStatic::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = PIXEL_black;
}

CHexSoftKBDDialog::CHexSoftKBDDialog(const char* title, char* text, size_t size, int ownerId, CWnd* owner,
                                     const void* limits)
    : CSoftKBDDialog(title, m_szText, ownerId, owner, EEDIT_HEXEDIT, 0, nullptr, limits), m_pCaller(text), m_nSize(size)
{
    if (m_pCaller && m_nSize > 0) {
        std::strncpy(m_szText, m_pCaller, m_nSize - 1);
        m_szText[m_nSize - 1 < sizeof m_szText ? m_nSize - 1 : sizeof m_szText - 1] = '\0';
    }
}

CHexSoftKBDDialog::~CHexSoftKBDDialog()
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
}

int CHexSoftKBDDialog::onKBDInit_style(unsigned long* style)
{
    CSoftKBDDialog::onKBDInit_style(style);
    if (style)
        *style |= 0x10 | 0x20;  // neither fixes nor checks the entry itself
    return 0;
}

int CHexSoftKBDDialog::stripDashes(char* text)
{
    int removed = 0;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (*in == '-')
            ++removed;
        else
            *out++ = *in;
    }
    *out = '\0';
    return removed;
}

int CHexSoftKBDDialog::onKBDApply()
{
    std::puts("CHexSoftKBDDialog::onKBDApply");
    HWND keyboard = getKBDControl();
    if (keyboard == HWND_INVALID)
        return CSoftKBDDialog::onKBDApply();
    char text[QUOREDIT_TEXT_SIZE] = {};
    SendMessage(keyboard, MSG_GETTEXT, sizeof text - 1, reinterpret_cast<LPARAM>(text));
    text[sizeof text - 1] = '\0';
    const bool dashes = stripDashes(text) > 0;
    const size_t room = m_nSize > 0 ? m_nSize - 1 : 0;
    const bool tooLong = std::strlen(text) > room;
    if (dashes || tooLong) {
        // Shown again for the user to look at and apply once more.
        text[room < sizeof text ? room : sizeof text - 1] = '\0';
        SendMessage(keyboard, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        InvalidateRect(keyboard, nullptr, TRUE);
        return 0;
    }
    if (m_pCaller && m_nSize > 0) {
        std::memcpy(m_pCaller, text, std::strlen(text) + 1);
    }
    return CSoftKBDDialog::onKBDApply();
}
