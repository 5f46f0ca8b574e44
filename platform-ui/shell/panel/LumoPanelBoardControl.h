// CLumoPanelBoardControl: one board of the chassis panel in its slot: its
// title and its port sets (LumoPanelBoards.def). A port set's tap goes up
// to the page as (board slot, port-set index) with 0xEFC1. The null board
// is an empty dark box.
#pragma once

#include "gui/framework/CStatic.h"
#include "gui/framework/CTabControl.h"

class CKestaClientOBJ_LumoBoard;
class CLumoPanelPortSetControl;

// The board's title: the UI scheme's first font when there is one.
class CLumoPanelTitle : public CStatic {
public:
    explicit CLumoPanelTitle(const char* caption) : CStatic(caption, nullptr) {}
    void getWndFonts(PLOGFONT* font) override;
};

class CLumoPanelBoardControl : public CTabControl {
public:
    struct SRow;

    CLumoPanelBoardControl(const char* caption, int slot, CKestaClientOBJ_LumoBoard* client);

    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int onCreateChild() override;
    int onSpecialData1(int kind, void* data) override;
    int onLeftButtonDown(unsigned int flags, int x, int y) override;

    // ---- in slot order ----
    // The title into title (128 bytes); 0 when the board has none.
    virtual int isWith_BoardTitle(char* title, size_t size);
    virtual int getBoardTitleRect(RECT* rc);
    virtual int getPortSetRect(int index, RECT* rc);
    virtual CLumoPanelPortSetControl* allocPortSetCtrl(int index);

    int getBoardSlot() const { return m_iSlot; }
    CKestaClientOBJ_LumoBoard* getClient() const { return m_pClient; }

protected:
    virtual const SRow* getRow() { return nullptr; }

    int m_iSlot;
    CKestaClientOBJ_LumoBoard* m_pClient;
};

#define LUMO_BOARDCTRL(Name, Title, PS0, Cap0, L0, T0, R0, B0, PS1, Cap1, L1, T1, R1, B1, Coax, Route) \
    class CLumoPanelBoardControl_##Name : public CLumoPanelBoardControl {                              \
    public:                                                                                            \
        using CLumoPanelBoardControl::CLumoPanelBoardControl;                                          \
        int isWith_BoardTitle(char* title, size_t size) override;                                      \
                                                                                                       \
    protected:                                                                                         \
        const SRow* getRow() override;                                                                 \
    };
#include "platform-ui/shell/panel/LumoPanelBoards.def"
#undef LUMO_BOARDCTRL

// Without a client whatever is passed.
class CLumoPanelBoardControl_null : public CLumoPanelBoardControl {
public:
    CLumoPanelBoardControl_null(const char* caption, int slot, CKestaClientOBJ_LumoBoard*)
        : CLumoPanelBoardControl(caption, slot, nullptr)
    {
    }
};
