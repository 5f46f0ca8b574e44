// CLumoPanelPortSetControl: one port set of the chassis panel: its outline
// (cut at the arrow's corner, L-shaped for the interlocking 2.5G and 1GE
// port sets), its number, the arrow frame that tells direction and whether
// an application holds it, the application's number and its ports. A tap
// inside the outline goes up as (0, port-set index) with 0xEFC1; the board
// fills in its slot. The family's shapes and ports are LumoPanelPortSets.def.
#pragma once

#include "gui/framework/CTabControl.h"

class CBitMap;
class CKestaClientOBJ_LumoPortSet;
class CLumoPanelPortControl;

// The selection record of 0xEFC1 (kind 0).
struct stLumoPanelSelect {
    int32_t slot;
    int32_t portset;
};

constexpr int LUMO_MSG_SPECDATA1 = 0xEFC1;

class CLumoPanelPortSetControl : public CTabControl {
public:
    // A port-set type's row of LumoPanelPortSets.def.
    struct SRow {
        const char* name;
        int ports;
        int rightArrow;
        int notch;
        int indexX, indexY;
    };

    CLumoPanelPortSetControl(const char* caption, CKestaClientOBJ_LumoPortSet* client);
    ~CLumoPanelPortSetControl() override;

    int onCreatePrepare() override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onSpecialData1(int kind, void* data) override;

    // ---- in slot order ----
    virtual int isPointInRect(int x, int y);
    virtual int getPortNumber();
    virtual int getPortRect(int index, RECT* rc);
    virtual CLumoPanelPortControl* allocPortCtrl(int index);
    virtual int getPaintRect_Border(RECT* rc);
    virtual int isPaintRect_RightArrow(int* right);
    virtual int getPaintRect_PortSetIndex(RECT* rc);
    virtual int getPaintRect_ArrowIcon(RECT* rc);
    virtual int getPaintRect_AppNumber(RECT* rc);
    virtual int onPaint_Border(CDC* dc, const RECT* rc, int right);
    virtual int onPaint_PortSetIndex(CDC* dc, const RECT* rc);
    virtual int onPaint_ArrowIcon(CDC* dc, const RECT* rc, int right, int appIndex);
    virtual int onPaint_AppNumber(CDC* dc, const RECT* rc, int appIndex);

    int getAppIndex(int* index);
    int setAppIndex(int index);
    CKestaClientOBJ_LumoPortSet* getClient() const { return m_pClient; }
    int isPainted() const { return m_bPainted; }
    // The notch of an L-shaped type inside rc (empty without one).
    RECT getNotchRect(const RECT& rc);

protected:
    // The type's row; none in the base.
    virtual const SRow* getRow() { return nullptr; }

private:
    CKestaClientOBJ_LumoPortSet* m_pClient;
    int m_bPainted = 0;
    RECT m_rcBorder{0, 0, 0, 0};
    CBitMap* m_pArrow = nullptr;
};

#define LUMO_PORTSET(Name, Ports, Right, Notch, IX, IY)                       \
    class CLumoPanelPortSetControl_##Name : public CLumoPanelPortSetControl { \
    public:                                                                   \
        using CLumoPanelPortSetControl::CLumoPanelPortSetControl;             \
                                                                              \
    protected:                                                                \
        const SRow* getRow() override;                                        \
    };
#include "platform-ui/shell/panel/LumoPanelPortSets.def"
#undef LUMO_PORTSET
