#include "platform-ui/shell/panel/LumoPanelPortControl.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"

#include <cstdio>

CLumoPanelPortControl::CLumoPanelPortControl(const char* caption, int vertical)
    : CBaseButton(caption, nullptr), m_bVertical(vertical ? 1 : 0)
{
}

CLumoPanelPortControl::~CLumoPanelPortControl()
{
    CBitMap::UnloadAllBitMaps(this);
}

int CLumoPanelPortControl::getPortBMPName(char* name, size_t size)
{
    if (name && size)
        name[0] = '\0';
    return -1;
}

int CLumoPanelPortControl::onCreatePrepare()
{
    const int ret = CBaseButton::onCreatePrepare();
    char name[64] = "";
    if (!m_pBitmap && getPortBMPName(name, sizeof name) == 0 && name[0])
        m_pBitmap = CBitMap::LoadBitMap(name, this, -1, -1);
    return ret;
}

int CLumoPanelPortControl::onPaint(CDC* dc)
{
    BITMAP* bmp = m_pBitmap ? static_cast<BITMAP*>(*m_pBitmap) : nullptr;
    if (!bmp)
        return CBaseButton::onPaint(dc);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int cw = rc.right - rc.left, ch = rc.bottom - rc.top;
    const int fw = m_bVertical ? static_cast<int>(bmp->bmWidth) : static_cast<int>(bmp->bmWidth) / 4;
    const int fh = m_bVertical ? static_cast<int>(bmp->bmHeight) / 4 : static_cast<int>(bmp->bmHeight);
    const int x = rc.left + (cw >= fw ? (cw - fw) / 2 : 0);
    const int y = rc.top + (ch >= fh ? (ch - fh) / 2 : 0);
    dc->fillBoxWithBitmapPart(x, y, fw, fh, 0, 0, bmp, 0, 0);
    m_rcDrawn = RECT{x, y, x + fw, y + fh};
    return 0;
}

#define LUMO_PORT(Name, Bitmap)                                               \
    int CLumoPanelPortControl_##Name::getPortBMPName(char* name, size_t size) \
    {                                                                         \
        if (name)                                                             \
            std::snprintf(name, size, "%s", Bitmap);                          \
        return 0;                                                             \
    }
#include "platform-ui/shell/panel/LumoPanelPorts.def"
#undef LUMO_PORT
