#include "platform-ui/shell/panel/LumoPanelPortSetControl.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_LumoPortSet.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "platform-ui/shell/panel/LumoPanelPortControl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kOutlineR = 111, kOutlineG = 124, kOutlineB = 140;
constexpr int kCut = 13;           // the diagonal at the arrow's corner
constexpr int kNotchW = 46;        // an L-shaped outline's notch
constexpr int kNotchKeep = 31;     // ... runs to this far from the opposite edge
constexpr unsigned kCentred = 37;  // centred on one line

struct SPortRow {
    const char* set;
    int index;
    CLumoPanelPortControl* (*make)(const char* caption, int vertical);
    const char* caption;
    int x, y, w, h, vertical;
};

const SPortRow kPorts[] = {
#define LUMO_PORTSET_PORT(Set, Index, Port, Caption, X, Y, W, H, Vertical) \
    {#Set,                                                                 \
     Index,                                                                \
     [](const char* c, int v) -> CLumoPanelPortControl* { return new CLumoPanelPortControl_##Port(c, v); },               \
     Caption,                                                              \
     X,                                                                    \
     Y,                                                                    \
     W,                                                                    \
     H,                                                                    \
     Vertical},
#include "platform-ui/shell/panel/LumoPanelPortSets.def"
#undef LUMO_PORTSET_PORT
};

const SPortRow* portRow(const CLumoPanelPortSetControl::SRow* set, int index)
{
    if (!set)
        return nullptr;
    for (const SPortRow& p : kPorts)
        if (p.index == index && std::strcmp(p.set, set->name) == 0)
            return &p;
    return nullptr;
}

bool inside(const RECT& rc, int x, int y)
{
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// A 2-pixel line, both ends included.
void hline(CDC* dc, int x0, int x1, int y)
{
    if (x1 >= x0)
        dc->fillBox(x0, y, x1 - x0 + 1, 2);
}

void vline(CDC* dc, int x, int y0, int y1)
{
    if (y1 >= y0)
        dc->fillBox(x, y0, 2, y1 - y0 + 1);
}

}  // namespace

CLumoPanelPortSetControl::CLumoPanelPortSetControl(const char* caption, CKestaClientOBJ_LumoPortSet* client)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pClient(client)
{
}

CLumoPanelPortSetControl::~CLumoPanelPortSetControl()
{
    CBitMap::UnloadAllBitMaps(this);
}

int CLumoPanelPortSetControl::onCreatePrepare()
{
    const int ret = CTabControl::onCreatePrepare();
    if (!m_pArrow)
        m_pArrow = CBitMap::LoadBitMap("LUMO_PANEL_ARROW.png", this, -1, -1);
    return ret;
}

int CLumoPanelPortSetControl::onCreateChild()
{
    const int n = getPortNumber();
    for (int i = 0; i < n; ++i) {
        CLumoPanelPortControl* port = allocPortCtrl(i);
        if (!port)
            continue;
        RECT rc{0, 0, 0, 0};
        getPortRect(i, &rc);
        port->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 200 + i, this, WS_VISIBLE, 0);
    }
    return 0;
}

int CLumoPanelPortSetControl::getPortNumber()
{
    const SRow* row = getRow();
    return row ? row->ports : 0;
}

int CLumoPanelPortSetControl::getPortRect(int index, RECT* rc)
{
    if (!rc)
        return -1;
    if (const SPortRow* p = portRow(getRow(), index)) {
        *rc = RECT{p->x, p->y, p->x + p->w, p->y + p->h};
        return 0;
    }
    // Equal columns from the right, as a board lays out its port sets.
    const int n = getPortNumber();
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    if (n <= 0 || index < 0 || index >= n)
        return -1;
    const int w = (client.right - client.left) / n;
    *rc = RECT{client.right - (index + 1) * w, client.top, client.right - index * w, client.bottom};
    return 0;
}

CLumoPanelPortControl* CLumoPanelPortSetControl::allocPortCtrl(int index)
{
    const SPortRow* p = index < getPortNumber() ? portRow(getRow(), index) : nullptr;
    return p ? p->make(p->caption, p->vertical) : nullptr;
}

int CLumoPanelPortSetControl::getPaintRect_Border(RECT* rc)
{
    return rc && getClientRect(rc) ? 0 : -1;
}

int CLumoPanelPortSetControl::isPaintRect_RightArrow(int* right)
{
    const SRow* row = getRow();
    if (right)
        *right = row ? row->rightArrow : 1;
    return 0;
}

int CLumoPanelPortSetControl::getPaintRect_PortSetIndex(RECT* rc)
{
    RECT o{0, 0, 0, 0};
    getPaintRect_Border(&o);
    const SRow* row = getRow();
    const int ix = row ? row->indexX : 2, iy = row ? row->indexY : 2;
    const int x = ix < 0 ? o.right + ix : o.left + ix;
    *rc = RECT{x, o.top + iy, x + 15, o.top + iy + 25};
    return 0;
}

int CLumoPanelPortSetControl::getPaintRect_ArrowIcon(RECT* rc)
{
    BITMAP* bmp = m_pArrow ? static_cast<BITMAP*>(*m_pArrow) : nullptr;
    if (!bmp || !rc)
        return -1;
    RECT o{0, 0, 0, 0};
    getPaintRect_Border(&o);
    int right = 1;
    isPaintRect_RightArrow(&right);
    const int side = static_cast<int>(bmp->bmWidth);
    const int x = right ? o.right - 5 - side : o.left + 4;
    *rc = RECT{x, o.top + 4, x + side, o.top + 4 + side};
    return 0;
}

int CLumoPanelPortSetControl::getPaintRect_AppNumber(RECT* rc)
{
    RECT arrow{0, 0, 0, 0};
    if (!rc || getPaintRect_ArrowIcon(&arrow) != 0)
        return -1;
    *rc = RECT{arrow.left, arrow.bottom + 2, arrow.right, arrow.bottom + 32};
    return 0;
}

RECT CLumoPanelPortSetControl::getNotchRect(const RECT& o)
{
    const SRow* row = getRow();
    switch (row ? row->notch : 0) {
    case 1: return RECT{o.left, o.top + kNotchKeep, o.left + kNotchW, o.bottom};
    case 2: return RECT{o.right - kNotchW, o.top, o.right, o.bottom - kNotchKeep};
    case 3: return RECT{o.left, o.top, o.left + kNotchW, o.bottom - kNotchKeep};
    case 4: return RECT{o.right - kNotchW, o.top + kNotchKeep, o.right, o.bottom};
    default: return RECT{0, 0, 0, 0};
    }
}

int CLumoPanelPortSetControl::onPaint_Border(CDC* dc, const RECT* rc, int right)
{
    const int l = rc->left, t = rc->top, r = rc->right, b = rc->bottom;
    dc->setBrushColor(CDC::RGB2Pixel(kOutlineR, kOutlineG, kOutlineB, 255));
    dc->setPenColor(CDC::RGB2Pixel(kOutlineR, kOutlineG, kOutlineB, 255));
    int topFrom = right ? l : l + kCut, topTo = right ? r - 14 : r - 1;
    int leftFrom = right ? t : t + kCut, leftTo = b - 2;
    int rightFrom = right ? t + kCut : t, rightTo = b - 2;
    int botFrom = l, botTo = r - 1;
    const SRow* row = getRow();
    // The notch's inner lines lie just outside it: a horizontal one of 48
    // pixels and a vertical one along its inner side.
    switch (row ? row->notch : 0) {
    case 1:
        leftTo = t + kNotchKeep - 1;
        botFrom = l + kNotchW;
        hline(dc, l, l + kNotchW + 1, t + kNotchKeep - 2);
        vline(dc, l + kNotchW, t + kNotchKeep - 2, b - 2);
        break;
    case 2:
        topTo = r - kNotchW - 1;
        rightFrom = b - kNotchKeep;
        hline(dc, r - kNotchW - 2, r - 1, b - kNotchKeep);
        vline(dc, r - kNotchW - 2, t, b - kNotchKeep + 1);
        break;
    case 3:
        topFrom = l + kNotchW;
        leftFrom = b - kNotchKeep;
        hline(dc, l, l + kNotchW + 1, b - kNotchKeep);
        vline(dc, l + kNotchW, t, b - kNotchKeep + 1);
        break;
    case 4:
        rightTo = t + kNotchKeep - 1;
        botTo = r - kNotchW - 1;
        hline(dc, r - kNotchW - 2, r - 1, t + kNotchKeep - 2);
        vline(dc, r - kNotchW - 2, t + kNotchKeep - 2, b - 2);
        break;
    default: break;
    }
    hline(dc, topFrom, topTo, t);
    vline(dc, r - 2, rightFrom, rightTo);
    hline(dc, botFrom, botTo, b - 3);
    vline(dc, l, leftFrom, leftTo);
    const int notch = row ? row->notch : 0;
    for (int k = 0; k < 2; ++k) {
        if (right && notch != 2)
            dc->lineEx(r - 14, t + k, r - 1 - k, t + kCut);
        else if (!right && notch != 3)
            dc->lineEx(l + k, t + kCut, l + kCut, t + k);
    }
    return 0;
}

int CLumoPanelPortSetControl::onPaint_PortSetIndex(CDC* dc, const RECT* rc)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", (m_pClient ? m_pClient->getPortSetIndex() : 0) + 1);
    RECT box = *rc;
    dc->setTextColor(CDC::RGB2Pixel(242, 150, 0, 255));
    dc->drawText(text, -1, &box, kCentred);
    return 0;
}

int CLumoPanelPortSetControl::onPaint_ArrowIcon(CDC* dc, const RECT* rc, int right, int appIndex)
{
    BITMAP* bmp = m_pArrow ? static_cast<BITMAP*>(*m_pArrow) : nullptr;
    if (!bmp)
        return -1;
    const int side = static_cast<int>(bmp->bmWidth);
    const int frame = (right ? 0 : 2) + (appIndex >= 1 ? 1 : 0);
    dc->fillBoxWithBitmapPart(rc->left, rc->top, side, side, 0, 0, bmp, 0, frame * side);
    return 0;
}

int CLumoPanelPortSetControl::onPaint_AppNumber(CDC* dc, const RECT* rc, int appIndex)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", appIndex);
    RECT box = *rc;
    dc->setTextColor(CDC::RGB2Pixel(255, 0, 0, 255));
    dc->drawText(text, -1, &box, kCentred);
    return 0;
}

int CLumoPanelPortSetControl::onPaint(CDC* dc)
{
    const int ret = CTabControl::onPaint(dc);
    if (!m_pClient)
        return ret;
    int app = -1;
    getAppIndex(&app);
    RECT border{0, 0, 0, 0};
    getPaintRect_Border(&border);
    m_rcBorder = border;
    int right = 1;
    isPaintRect_RightArrow(&right);
    m_bPainted = 1;
    dc->setBkMode(1);
    onPaint_Border(dc, &border, right);
    RECT rc{0, 0, 0, 0};
    if (getPaintRect_PortSetIndex(&rc) == 0)
        onPaint_PortSetIndex(dc, &rc);
    if (m_pArrow && static_cast<BITMAP*>(*m_pArrow) && getPaintRect_ArrowIcon(&rc) == 0)
        onPaint_ArrowIcon(dc, &rc, right, app);
    if (app > 0 && getPaintRect_AppNumber(&rc) == 0)
        onPaint_AppNumber(dc, &rc, app);
    return ret;
}

int CLumoPanelPortSetControl::isPointInRect(int x, int y)
{
    if (!m_bPainted || !inside(m_rcBorder, x, y))
        return 0;
    const SRow* row = getRow();
    if (row && row->notch && inside(getNotchRect(m_rcBorder), x, y)) {
        static const char* const kOutside[] = {nullptr, "outsite 2.5G PortSet1 area!", "outsite 2.5G PortSet2 area!",
                                               "outsite 1GE PortSet1 area!", nullptr};
        if (kOutside[row->notch])
            quorlog(2, "%s", kOutside[row->notch]);
        return 0;
    }
    return 1;
}

int CLumoPanelPortSetControl::onLeftButtonDown(unsigned int flags, int x, int y)
{
    if (isPointInRect(x, y)) {
        stLumoPanelSelect select{0, m_pClient ? m_pClient->getPortSetIndex() : 0};
        sendWndMessage(this, LUMO_MSG_SPECDATA1, 0, reinterpret_cast<LPARAM>(&select));
        return 0;
    }
    return CTabControl::onLeftButtonDown(flags, x, y);
}

int CLumoPanelPortSetControl::onSpecialData1(int kind, void* data)
{
    if (kind != 0 || !data)
        return CTabControl::onSpecialData1(kind, data);
    stLumoPanelSelect select{0, static_cast<stLumoPanelSelect*>(data)->portset};
    return sendWndMessage(getParent(), LUMO_MSG_SPECDATA1, 0, reinterpret_cast<LPARAM>(&select));
}

int CLumoPanelPortSetControl::getAppIndex(int* index)
{
    if (index)
        *index = -1;
    if (!m_pClient)
        return -1;
    int app = -1;
    if (m_pClient->getAppIndex(&app) != 0)
        app = -1;
    if (index)
        *index = app;
    return 0;
}

int CLumoPanelPortSetControl::setAppIndex(int index)
{
    if (index < 0)
        index = -1;
    int current = -1;
    if (!m_pClient || m_pClient->getAppIndex(&current) != 0)
        current = -1;
    if (index == current || !m_pClient)
        return 0;
    m_pClient->setAppIndex(index);
    if (m_bPainted) {
        RECT arrow{0, 0, 0, 0}, number{0, 0, 0, 0};
        if (getPaintRect_ArrowIcon(&arrow) == 0 && getPaintRect_AppNumber(&number) == 0) {
            RECT both{std::min(arrow.left, number.left), std::min(arrow.top, number.top),
                      std::max(arrow.right, number.right), std::max(arrow.bottom, number.bottom)};
            invalidateRect(&both, 1, 0);
        }
    }
    return 0;
}

#define LUMO_PORTSET(Name, Ports, Right, Notch, IX, IY)                             \
    const CLumoPanelPortSetControl::SRow* CLumoPanelPortSetControl_##Name::getRow() \
    {                                                                               \
        static const SRow row = {#Name, Ports, Right, Notch, IX, IY};               \
        return &row;                                                                \
    }
#include "platform-ui/shell/panel/LumoPanelPortSets.def"
#undef LUMO_PORTSET
