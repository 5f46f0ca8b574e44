/*
 * Drives a push button window through messages. The constructor loads the face image into a zeroed
 * creation record and leaves the record's address in m_dwAddData. The pushed state is asked from
 * the window each time, while the read-only flag is kept here and decides in onCommand whether a
 * command goes on to the parent.
 */
#include "gui/framework/CBaseButton.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <cstdlib>

CBaseButton::CBaseButton(const char* caption, const char* iconName) : CControlWnd(caption)
{
    setClassName("vbasebutton");
    if (iconName && *iconName)
        std::snprintf(m_szIconName, sizeof m_szIconName, "%s", iconName);
    m_pCreateData = static_cast<VBUTTON_CREATEDATA*>(std::calloc(1, sizeof(VBUTTON_CREATEDATA)));
    if (m_pCreateData)
        m_pCreateData->image = loadImage(m_szIconName);
    m_dwAddData = reinterpret_cast<DWORD_PTR>(m_pCreateData);
}

CBaseButton::~CBaseButton()
{
    // The image pointer is read from the record, so the image has to go before the record is
    // freed.
    if (m_pCreateData)
        CBitMap::UnloadBitMap(m_pCreateData->image);
    std::free(m_pCreateData);
    m_dwAddData = 0;
}

DWORD CBaseButton::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

void CBaseButton::getWndFonts(PLOGFONT* font)
{
    CControlWnd::getWndFonts(font);
    if (font)
        *font = g_stUIScheme.fonts[1];
}

void CBaseButton::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    // The base runs first, so that the scheme's active colour replaces whatever it set.
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (active)
        *active = g_stUIScheme.btnActiveTextColor;
}

int CBaseButton::setReadOnly(int readOnly, int flag)
{
    m_bReadOnly = readOnly != 0 ? 1 : 0;
    return CControlWnd::setReadOnly(readOnly, flag);
}

int CBaseButton::setCaption(const char* text)
{
    quorlog(5, "called");
    return updateCaption(text, true);
}

int CBaseButton::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_bReadOnly)
        sendCommandToParent(id, code, sender);
    return 0;
}

int CBaseButton::getPushState(int* pushed)
{
    if (pushed)
        *pushed = 0;
    return queryInt(VBTNM_GETPUSHED, pushed);
}

int CBaseButton::setPushState(int pushed)
{
    int now = 0;
    if (getPushState(&now) != 0)
        return -1;
    // Any non-zero value counts as 1: setPushState(5) on a pushed button compares 1 with 1 and
    // returns without a message or a repaint.
    if (now == (pushed != 0 ? 1 : 0))
        return 0;
    if (sendWndMessage(this, VBTNM_SETPUSHED, 0, pushed != 0 ? 1 : 0) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}
