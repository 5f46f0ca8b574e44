/*
 * Paints top-bar icons from strip bitmaps: setStatus stores the new state and asks for a repaint,
 * and onPaint then gets the part to draw from getPart.
 */
#include "module-ui/aux-pages/BrennTopBarIcons.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"

long CBrennStateIcon::s_lRepaints = 0;

CBrennStateIcon::CBrennStateIcon(const char* image, int parts) : CStatic("", nullptr), m_pImage(image), m_nParts(parts)
{
}

CBrennStateIcon::~CBrennStateIcon()
{
    if (m_pBitmap)
        CBitMap::UnloadBitMap(m_pBitmap);
}

int CBrennStateIcon::onCreatePrepare()
{
    const int ret = CStatic::onCreatePrepare();
    // Loaded once and kept until the destructor, so creating the window again reuses it.
    if (!m_pBitmap)
        m_pBitmap = CBitMap::LoadBitMap(m_pImage, this, -1, -1);
    return ret;
}

int CBrennStateIcon::onPaint(CDC* dc)
{
    BITMAP* bmp = m_pBitmap ? static_cast<BITMAP*>(*m_pBitmap) : nullptr;
    const int part = getPart();
    RECT rc{0, 0, 0, 0};
    if (!dc || !bmp || part < 0 || part >= m_nParts || !getClientRect(&rc))
        return 0;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // The strip is scaled to m_nParts icon widths: with 2 parts and a 20-pixel icon it spans 40,
    // and part 1 starts at 20.
    if (w > 0 && h > 0)
        dc->fillBoxWithBitmapPart(rc.left, rc.top, w, h, m_nParts * w, h, bmp, part * w, 0);
    return 0;
}

void CBrennStateIcon::repaint()
{
    ++s_lRepaints;
    invalidateRect(nullptr, 0, 0);
}

void CBrennLaserInfo::setStatus(bool on, bool off)
{
    // m_bSet lets the first call through even when both flags are false, so the icon still gets
    // hidden.
    if (m_bSet && on == m_bOn && off == m_bOff)
        return;
    m_bSet = true;
    m_bOn = on;
    m_bOff = off;
    if (!on && !off) {
        showWindow(SW_HIDE, 0);
        return;
    }
    if (!isWindowVisible(0))
        showWindow(SW_SHOW, 0);
    repaint();
}

void CBrennInjectionInfo::setStatus(bool status)
{
    if (m_bSet && status == m_bStatus)
        return;
    m_bSet = true;
    m_bStatus = status;
    repaint();
}
