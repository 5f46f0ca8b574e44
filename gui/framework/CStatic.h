// CStatic: a label or image over the own kit class "quorstatic1". The image
// is loaded with the object and handed to the kit control as its creation
// data; a clickable label passes its taps on to its parent unless it is
// read-only.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlStatic.h"

class CStatic : public CControlWnd {
public:
    // Styles read by the wrapper besides the kit class's own.
    static constexpr DWORD STATIC_BLUEONWHITE = 0x0100;  // blue text on light white
    static constexpr DWORD STATIC_BLACKONGRAY = 0x0400;  // black text on dark grey
    static constexpr DWORD STATIC_SCHEMEFONT = 0x2000;   // the UI scheme's first font
    static constexpr DWORD STATIC_CLICKABLE = 0x8000;    // taps notify; takes part in focus movement

    CStatic(const char* caption, const char* imageName);
    ~CStatic() override;

    DWORD fixCreateStyle(DWORD style) override;
    int isStatic() override { return 1; }
    void getWndFonts(PLOGFONT* font) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    // -1 for a null text or a caption that cannot be read; an equal text
    // changes nothing; else it repaints (erasing unless transparent).
    int setCaption(const char* text) override;
    int setReadOnly(int readOnly, int flag) override;
    // Posts the command to the parent's window unless read-only; 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    const char* getImageName() const { return m_szImageName; }

protected:
    BITMAP* image() const { return reinterpret_cast<BITMAP*>(m_dwAddData); }

private:
    int m_bReadOnly = 0;
    char m_szImageName[64] = "";
};
