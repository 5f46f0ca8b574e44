#include "platform-ui/shell/bars/KestaTopbarIcon.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/OwnControls.h"

CKestaTopbarIcon::CKestaTopbarIcon(const char* caption) : CStatic(caption, nullptr) {}

CKestaTopbarIcon::~CKestaTopbarIcon()
{
    if (m_pIcon)
        CBitMap::UnloadBitMap(m_pIcon);
}

int CKestaTopbarIcon::onCreatePrepare()
{
    const int ret = CStatic::onCreatePrepare();
    const char* name = m_pIcon ? nullptr : onGetIconFileName();
    if (name && *name)
        m_pIcon = CBitMap::LoadBitMap(name, this, -1, -1);
    return ret;
}

void CKestaTopbarIcon::showOrRepaint(int shown)
{
    if (!shown)
        showWindow(SW_HIDE, 0);
    else if (isWindowVisible(0))
        invalidateRect(nullptr, 1, 0);
    else
        showWindow(SW_SHOW, 0);
}

int CKestaTopbarIcon::onPaint(CDC* dc)
{
    const int column = VCtrlIsActive(m_hWnd, 1) ? 2 : 0;
    const int rows = onGetPaintIconNumber();
    const int row = onGetPaintIconIndex();
    BITMAP* bmp = m_pIcon ? static_cast<BITMAP*>(*m_pIcon) : nullptr;
    RECT rc{0, 0, 0, 0};
    if (!dc || !bmp || rows < 1 || row < 0 || row >= rows || !getClientRect(&rc))
        return 0;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (w > 0 && h > 0)
        dc->fillBoxWithBitmapPart(rc.left, rc.top, w, h, 3 * w, rows * h, bmp, column * w, row * h);
    return 0;
}
