// CBaseButton: the object of a push button of the own kit class
// "vbasebutton", with its caption, an optional face image and its pushed
// state; it passes the button's taps on to its parent unless read-only.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlButtons.h"

class CBaseButton : public CControlWnd {
public:
    CBaseButton(const char* caption, const char* iconName);
    ~CBaseButton() override;

    int isButtonBase() override { return 1; }
    DWORD fixCreateStyle(DWORD style) override;
    void getWndFonts(PLOGFONT* font) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int setReadOnly(int readOnly, int flag) override;
    // An equal text changes nothing; a new one repaints through the queue.
    int setCaption(const char* text) override;
    // Sends the command to the parent unless read-only; 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // 0 (the state written, 0 first) or -1.
    int getPushState(int* pushed);
    // Any non-zero value is pushed; repaints only on a change; 0 or -1.
    int setPushState(int pushed);

    const char* getIconName() const { return m_szIconName; }

private:
    VBUTTON_CREATEDATA* m_pCreateData = nullptr;
    int m_bReadOnly = 0;
    char m_szIconName[64] = "";
};
