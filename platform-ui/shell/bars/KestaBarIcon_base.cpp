#include "platform-ui/shell/bars/KestaBarIcon_base.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstring>

CKestaBarIcon_base::CKestaBarIcon_base(const char* caption) : CStatic(caption, nullptr) {}

CKestaBarIcon_base::~CKestaBarIcon_base()
{
    if (m_pIcon)
        CBitMap::UnloadBitMap(m_pIcon);
}

int CKestaBarIcon_base::onCreatePrepare()
{
    const int ret = CStatic::onCreatePrepare();
    const char* name = m_pIcon ? nullptr : onGetIconFileName();
    if (name && *name)
        m_pIcon = CBitMap::LoadBitMap(name, this, -1, -1);
    return ret;
}

int CKestaBarIcon_base::onGetPaintText(char* buf, size_t size)
{
    if (size)
        buf[0] = 0;
    return 0;
}

int CKestaBarIcon_base::isNeedMaintain()
{
    char text[256];
    onGetPaintText(text, sizeof text);
    return onGetPaintIconIndex() != m_iPaintedRow || std::strcmp(text, m_szPaintedText) != 0 ? 1 : 0;
}

int CKestaBarIcon_base::onMaintain(int)
{
    updateWindow((getWindowExStyle() & 0x20) ? 1 : 0);
    return 0;
}

int CKestaBarIcon_base::getPaint_iconrect(int w, int h, RECT* rc)
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int x = client.left + (client.right - client.left - w) / 2;
    const int y = client.top + (client.bottom - client.top - h) / 2;
    *rc = RECT{x, y, x + w, y + h};
    return 0;
}

int CKestaBarIcon_base::getPaint_textrect(RECT*)
{
    return 0;
}

int CKestaBarIcon_base::onPaint(CDC* dc)
{
    if (!dc)
        return 0;
    const int column = VCtrlIsActive(m_hWnd, 1) ? 2 : 0;
    const int rows = onGetPaintIconNumber();
    const int row = onGetPaintIconIndex();
    m_iPaintedRow = -1;
    BITMAP* bmp = m_pIcon ? static_cast<BITMAP*>(*m_pIcon) : nullptr;
    if (bmp && rows > 0 && row >= 0 && row < rows) {
        const int w = static_cast<int>(bmp->bmWidth) / 3, h = static_cast<int>(bmp->bmHeight) / rows;
        RECT at{0, 0, 0, 0};
        getPaint_iconrect(w, h, &at);
        if (w > 0 && h > 0)
            dc->fillBoxWithBitmapPart(at.left, at.top, w, h, 0, 0, bmp, column * w, row * h);
        m_iPaintedRow = row;
    }
    m_szPaintedText[0] = 0;
    char text[256];
    onGetPaintText(text, sizeof text);
    if (text[0]) {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        getPaint_textrect(&rc);
        const gal_pixel oldColour = dc->setTextColor(getWindowFgColor());
        const int oldMode = dc->setBkMode(BM_TRANSPARENT);
        dc->drawText(text, -1, &rc, DT_SINGLELINE | DT_VCENTER);
        dc->setBkMode(oldMode);
        dc->setTextColor(oldColour);
        std::memcpy(m_szPaintedText, text, sizeof m_szPaintedText);
    }
    return 0;
}
