// CLumoPanelPortControl: one test port of the chassis panel, drawn as the
// first frame of its bitmap (LumoPanelPorts.def), centred in the control.
#pragma once

#include "gui/framework/CBaseButton.h"

class CBitMap;

class CLumoPanelPortControl : public CBaseButton {
public:
    CLumoPanelPortControl(const char* caption, int vertical);
    ~CLumoPanelPortControl() override;

    int onCreatePrepare() override;
    int onPaint(CDC* dc) override;

    // The bitmap's file name into name (64 bytes): 0, or -1 for none.
    virtual int getPortBMPName(char* name, size_t size);

    const RECT& getDrawnRect() const { return m_rcDrawn; }

private:
    CBitMap* m_pBitmap = nullptr;
    RECT m_rcDrawn{0, 0, 0, 0};
    unsigned char m_bVertical;
};

#define LUMO_PORT(Name, Bitmap)                                         \
    class CLumoPanelPortControl_##Name : public CLumoPanelPortControl { \
    public:                                                             \
        using CLumoPanelPortControl::CLumoPanelPortControl;             \
        int getPortBMPName(char* name, size_t size) override;           \
    };
#include "platform-ui/shell/panel/LumoPanelPorts.def"
#undef LUMO_PORT
