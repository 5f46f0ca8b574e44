/*
 * Builds a static control's creation data, chooses its font and colours by style, and passes its
 * commands upward. The constructor leaves the loaded bitmap in m_dwAddData, where image() finds it
 * until the destructor unloads it. The font and colour getters take the CControlWnd values first
 * and then overwrite them by style bits, so the base call has to stay in front.
 */
#include "gui/framework/CStatic.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <initializer_list>

CStatic::CStatic(const char* caption, const char* imageName) : CControlWnd(caption)
{
    quorlog(5, "start ...");
    setClassName("quorstatic1");
    // A name longer than 63 characters is cut to fit, and the cut name is the one loaded.
    if (imageName && *imageName)
        std::snprintf(m_szImageName, sizeof m_szImageName, "%s", imageName);
    m_dwAddData = reinterpret_cast<DWORD_PTR>(loadImage(m_szImageName));
    quorlog(5, "done!");
}

CStatic::~CStatic()
{
    CBitMap::UnloadBitMap(image());
    m_dwAddData = 0;
}

DWORD CStatic::fixCreateStyle(DWORD style)
{
    return style & STATIC_CLICKABLE ? style | WS_TABSTOP : style;
}

void CStatic::getWndFonts(PLOGFONT* font)
{
    CControlWnd::getWndFonts(font);
    if (font && (getWindowStyle() & STATIC_SCHEMEFONT))
        *font = g_stUIScheme.fonts[0];
}

void CStatic::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndFgColors(normal, active, disabled);
    const DWORD style = getWindowStyle();
    auto put = [](gal_pixel* out, gal_pixel value) {
        if (out)
            *out = value;
    };
    // Blue on white wins if both bits are set; getWndBkColors tests in the same order, so text and
    // background stay a pair.
    if (style & STATIC_BLUEONWHITE) {
        put(normal, PIXEL_blue);
        put(active, PIXEL_blue);
    } else if (style & STATIC_BLACKONGRAY) {
        put(normal, PIXEL_black);
        put(active, PIXEL_black);
    }
    // This comes after the palette choice, so a clickable label's active colour is 0 even where a
    // palette has just set blue or black.
    if (style & STATIC_CLICKABLE)
        put(active, 0);
    put(disabled, style & STATIC_BLACKONGRAY ? PIXEL_lightwhite : PIXEL_darkgray);
}

void CStatic::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndBkColors(normal, active, disabled);
    const DWORD style = getWindowStyle();
    auto all = [&](gal_pixel value) {
        for (gal_pixel* out : {normal, active, disabled})
            if (out)
                *out = value;
    };
    if (style & STATIC_BLUEONWHITE)
        all(PIXEL_lightwhite);
    else if (style & STATIC_BLACKONGRAY)
        all(PIXEL_darkgray);
    if ((style & STATIC_CLICKABLE) && active)
        *active = 0x64DF;  // light blue
}

int CStatic::setCaption(const char* text)
{
    return updateCaption(text, false);
}

int CStatic::setReadOnly(int readOnly, int flag)
{
    // onCommand tests this copy, so a read-only label drops its commands whatever the base call
    // below returns.
    m_bReadOnly = readOnly != 0 ? 1 : 0;
    return CControlWnd::setReadOnly(readOnly, flag);
}

int CStatic::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (m_bReadOnly)
        return 0;
    if (CWnd* parent = getParent()) {
        HWND from = sender ? sender->getHwnd() : HWND_INVALID;
        postWndMessage(parent, MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(from));
    }
    return 0;
}
