#include "platform-ui/shell/panel/LumoPanelBoardControl.h"

#include "client/KestaClientOBJ_LumoBoard.h"
#include "gui/framework/CDC.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/panel/LumoPanelPortControl.h"
#include "platform-ui/shell/panel/LumoPanelPortSetControl.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

struct CLumoPanelBoardControl::SRow {
    const char* title;
    struct {
        CLumoPanelPortSetControl* (*make)(const char* caption, CKestaClientOBJ_LumoPortSet* client);
        const char* caption;
        RECT rc;
    } portsets[2];
    int coax;
    int route;
};

void CLumoPanelTitle::getWndFonts(PLOGFONT* font)
{
    if (g_stUIScheme.fonts[0]) {
        if (font)
            *font = g_stUIScheme.fonts[0];
        return;
    }
    CStatic::getWndFonts(font);
}

CLumoPanelBoardControl::CLumoPanelBoardControl(const char* caption, int slot, CKestaClientOBJ_LumoBoard* client)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iSlot(slot), m_pClient(client)
{
}

void CLumoPanelBoardControl::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    const gal_pixel board = CDC::RGB2Pixel(39, 37, 43, 255);
    for (gal_pixel* p : {normal, active, disabled})
        if (p)
            *p = board;
}

int CLumoPanelBoardControl::isWith_BoardTitle(char* title, size_t size)
{
    if (title && size)
        title[0] = '\0';
    return 0;
}

int CLumoPanelBoardControl::getBoardTitleRect(RECT* rc)
{
    if (!rc || !getClientRect(rc))
        return -1;
    rc->bottom = rc->top + 18;
    return 0;
}

int CLumoPanelBoardControl::getPortSetRect(int index, RECT* rc)
{
    if (!m_pClient || !rc)
        return -1;
    if (const SRow* row = getRow()) {
        if (index >= 0 && index < 2 && row->portsets[index].make) {
            *rc = row->portsets[index].rc;
            return 0;
        }
    }
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int n = m_pClient->getPortSetNumber();
    if (n == 1) {
        *rc = client;
        return 0;
    }
    if (n < 1 || index < 0 || index >= n)
        return -1;
    const int w = (client.right - client.left) / n;
    *rc = RECT{client.right - (index + 1) * w, client.top, client.right - index * w, client.bottom};
    return 0;
}

CLumoPanelPortSetControl* CLumoPanelBoardControl::allocPortSetCtrl(int index)
{
    const SRow* row = getRow();
    if (!row || index < 0 || index > 1 || !row->portsets[index].make)
        return nullptr;
    return row->portsets[index].make(row->portsets[index].caption,
                                     m_pClient ? m_pClient->getSubOBJ_PortSet(index) : nullptr);
}

int CLumoPanelBoardControl::onCreateChild()
{
    if (!m_pClient)
        return 0;
    char title[128] = "";
    if (isWith_BoardTitle(title, sizeof title)) {
        RECT rc{0, 0, 0, 0};
        getBoardTitleRect(&rc);
        auto* label = new CLumoPanelTitle(title);
        label->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 101, this, WS_VISIBLE, 0);
    }
    const int n = m_pClient->getPortSetNumber();
    for (int i = 0; i < n; ++i) {
        CLumoPanelPortSetControl* set = allocPortSetCtrl(i);
        if (!set)
            continue;
        RECT rc{0, 0, 0, 0};
        getPortSetRect(i, &rc);
        set->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 200 + i, this, WS_VISIBLE, 0);
    }
    const SRow* row = getRow();
    if (row && row->coax) {
        const struct {
            const char* caption;
            int x;
        } clocks[] = {{"Clk-Tx.", 10}, {"Rx-Ext.", 40}};
        for (const auto& c : clocks) {
            auto* port = new CLumoPanelPortControl_coax(c.caption, 1);
            port->createWindow(c.x, 23, 27, 27, 0, this, WS_VISIBLE, 0);
        }
    }
    return 0;
}

int CLumoPanelBoardControl::onSpecialData1(int kind, void* data)
{
    if (kind != 0 || !data)
        return CTabControl::onSpecialData1(kind, data);
    stLumoPanelSelect select{m_pClient ? m_pClient->getBoardIndex() : m_iSlot,
                             static_cast<stLumoPanelSelect*>(data)->portset};
    return sendWndMessage(getParent(), LUMO_MSG_SPECDATA1, 0, reinterpret_cast<LPARAM>(&select));
}

int CLumoPanelBoardControl::onLeftButtonDown(unsigned int flags, int x, int y)
{
    const SRow* row = getRow();
    if (row && row->route) {
        // The two port sets interlock: a tap on the board may lie in either.
        for (int i = 0; i < 2; ++i) {
            auto* set = dynamic_cast<CLumoPanelPortSetControl*>(getChild(200 + i));
            if (!set)
                continue;
            RECT rc{0, 0, 0, 0};
            set->getWindowRect(&rc);
            if (set->isPointInRect(x - rc.left, y - rc.top)) {
                setFocusChild(set);
                stLumoPanelSelect select{0, i};
                sendWndMessage(set, LUMO_MSG_SPECDATA1, 0, reinterpret_cast<LPARAM>(&select));
                return 0;
            }
        }
    }
    return CTabControl::onLeftButtonDown(flags, x, y);
}

#define LUMO_BS_none(Caption, L, T, R, B) \
    {                                     \
        nullptr, nullptr,                 \
        {                                 \
            0, 0, 0, 0                    \
        }                                 \
    }
#define LUMO_BS(Class, Caption, L, T, R, B)                                              \
    {                                                                                    \
        [](const char* c, CKestaClientOBJ_LumoPortSet* p) -> CLumoPanelPortSetControl* { \
            return new CLumoPanelPortSetControl_##Class(c, p);                           \
        },                                                                               \
            Caption,                                                                     \
        {                                                                                \
            L, T, R, B                                                                   \
        }                                                                                \
    }
#define LUMO_BS_SET(Class, Caption, L, T, R, B) LUMO_BS_SEL_##Class(Class, Caption, L, T, R, B)
#define LUMO_BS_SEL_none(Class, Caption, L, T, R, B) LUMO_BS_none(Caption, L, T, R, B)
#define LUMO_BS_SEL_10g2(Class, Caption, L, T, R, B) LUMO_BS(Class, Caption, L, T, R, B)
#define LUMO_BS_SEL_2g52(Class, Caption, L, T, R, B) LUMO_BS(Class, Caption, L, T, R, B)
#define LUMO_BS_SEL_1ge2(Class, Caption, L, T, R, B) LUMO_BS(Class, Caption, L, T, R, B)

#define LUMO_BOARDCTRL(Name, Title, PS0, Cap0, L0, T0, R0, B0, PS1, Cap1, L1, T1, R1, B1, Coax, Route)         \
    const CLumoPanelBoardControl::SRow* CLumoPanelBoardControl_##Name::getRow()                                \
    {                                                                                                          \
        static const SRow row = {                                                                              \
            Title, {LUMO_BS(PS0, Cap0, L0, T0, R0, B0), LUMO_BS_SET(PS1, Cap1, L1, T1, R1, B1)}, Coax, Route}; \
        return &row;                                                                                           \
    }                                                                                                          \
    int CLumoPanelBoardControl_##Name::isWith_BoardTitle(char* title, size_t size)                             \
    {                                                                                                          \
        const char* t = Title;                                                                                 \
        if (!t) {                                                                                              \
            const int type = m_pClient ? m_pClient->getBoardType(nullptr) : 0;                                 \
            t = type == 6 ? "Tolva 100GE" : type == 2 ? "Tolva 40GE" : "UNKNOWN";                              \
        }                                                                                                      \
        if (title)                                                                                             \
            std::snprintf(title, size, "%s", t);                                                               \
        return 1;                                                                                              \
    }
#include "platform-ui/shell/panel/LumoPanelBoards.def"
#undef LUMO_BOARDCTRL
