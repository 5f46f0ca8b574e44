// CKestaAppButton: the app bar's button of another application, an LED-like
// state image with an upper text (the application's index, yellow) and a
// lower text. CKestaModButton: its variant for the top bar's module button,
// the upper text from 15 pixels right of the left edge to the middle.
#pragma once

#include "gui/framework/CVLEDControl.h"

class CKestaAppButton : public CVLEDControl {
public:
    // Without an image: "AB_KESTAMOD_4states.png".
    CKestaAppButton(const char* name, int index, const char* image);

    // No while hidden; yes when the state or a text differs from the painted one.
    int isNeedTimerPaint() override;
    int getLEDState() override;
    int onPaint_real(CDC* dc, int state) override;
    // One third of the image wide, one quarter high, row `state`.
    int getPaint_iconpart(int state, int* x, int* y, int* w, int* h) override;

    // ---- the button's own operations, in slot order ----
    // buf: at least 128 bytes.
    virtual int getPaint_uptxt(char* buf, size_t size);
    virtual int getPaint_downtxt(char* buf, size_t size);
    virtual int getPaint_upattr(RECT* rc, gal_pixel* colour, PLOGFONT* font);
    virtual int getPaint_downattr(RECT* rc, gal_pixel* colour, PLOGFONT* font);

    int index() const { return m_iIndex; }
    const char* paintedUpText() const { return m_szUpText; }
    const char* paintedDownText() const { return m_szDownText; }

private:
    void drawLine(CDC* dc, const char* text, RECT rc, gal_pixel colour, PLOGFONT font, unsigned format);

    int m_iIndex;
    int m_iPaintedState = -1;
    char m_szUpText[128] = "";
    char m_szDownText[128] = "";
};

class CKestaModButton : public CKestaAppButton {
public:
    // Without an image: "TB_KESTAMOD_4states.png".
    CKestaModButton(const char* name, int index, const char* image);

    int getPaint_upattr(RECT* rc, gal_pixel* colour, PLOGFONT* font) override;
    int getPaint_downtxt(char* buf, size_t size) override;
};
