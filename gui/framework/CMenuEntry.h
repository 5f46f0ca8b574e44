// CMenuEntry: the frame's side menu over the own kit control "vmenuentry1".
// It turns the framework's item records into the control's (loading their
// icons for this object), reads and sets the selected and active items, and
// keeps the LED panel: LED objects placed as child windows over the rows of
// the LED menu, shown only while the LED menu is the active item.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/QuorItem.h"

#include <cstdint>
#include <list>

class CVLEDControl;

// The caller's item record.
struct _QUORCTRL_MENUENTRYITEM {
    int id;             // unique within the menu
    uint32_t mask;      // 0x01 icon, 0x02 text, 0x04 selecting it notifies the parent
    const char* image;  // icon image name; null or empty: none
    const char* text;   // the control keeps its own copy
};

class CMenuEntry : public CControlWnd {
public:
    // The item table is not used: the menu is filled once its window exists.
    CMenuEntry(const char* name, int count, const _QUORCTRL_MENUENTRYITEM* items);
    ~CMenuEntry() override;

    DWORD fixCreateStyle(DWORD style) override;
    int isMenuEntry() override;
    void getWndFonts(PLOGFONT* font) override;
    // Hiding while the LED menu is active hides the LEDs first; showing then
    // shows the menu at once and the LEDs after it.
    int showWindow(int cmd, int sync) override;
    int markWindowVisible(int visible) override;
    // The LEDs are repainted after the menu, so they stay on top.
    int onPaint(CDC* dc) override;

    // ---- the menu entry's own operations, in slot order ----
    // Sends the parent VMEM_SELCHANGED with this menu's id; 0.
    virtual int onSelectChanged();
    // A new LED without window: a big one (28 x 28 icons) or a small one.
    virtual CVLEDControl* allocVLEDCtrl(int big, int id);

    // ---- items: 0, or -1 ----
    int addTopMenu(int index, const _QUORCTRL_MENUENTRYITEM* item);
    int addSubMenu(int top, int sub, const _QUORCTRL_MENUENTRYITEM* item);
    // The image name comes back null; the text points at the control's copy.
    int getMenuData(int id, _QUORCTRL_MENUENTRYITEM* item);
    int setMenuData(int id, const _QUORCTRL_MENUENTRYITEM* item);
    // *id is -1 first; -1 without window or when nothing is selected (active).
    int getSelectMenu(int* id);
    int getActiveMenu(int* id);
    // Makes the item active and repaints at once; the LEDs show exactly while
    // the LED menu is active. -1 with the LED menu (or nothing) active
    // changes nothing.
    int setActiveMenu(int id, int reserved);

    // ---- LED panel ----
    // The panel's rows: the first at LED_PANEL_TOP, each LED_ROW_HEIGHT high.
    static constexpr int LED_PANEL_TOP = 50;
    static constexpr int LED_ROW_HEIGHT = 48;
    // Position of the first LED with the id in adding order; -1 when absent
    // or id <= 0. *count: the number of LEDs.
    int findLED(int id, int* count);
    int addLEDCtrl(int big, int id, int x, int y, int w, int h);
    // A big LED in the one column at (left + 11, top + 60 + 48 row).
    int addLED1(int id, int row);
    // A small LED in column 0 or 1 at (left + 4 + 20 column, top + 64 + 48 row).
    int addLED2(int id, int column, int row);
    int setLED(int id, int state);
    void switchLED(int on);
    int isLEDShown() const { return m_bLEDShown; }

    static char MENTRYVLED_BIGICON[128];
    static char MENTRYVLED_SMLICON[128];

private:
    // The kit item of a caller's record; its icon is loaded for this object.
    void composeMenuData(const _QUORCTRL_MENUENTRYITEM& item, QUORITEM* out);
    bool isLEDMenuActive();
    CVLEDControl* ledChild(int id);

    int m_bLEDShown = 0;
    std::list<int> m_leds;  // LED ids in adding order; the LEDs are child windows
};
