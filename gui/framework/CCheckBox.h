// CCheckBox: the object of a check box of the own kit class "vcheckbox",
// with an optional state strip of its own. A tap reaches the parent unless
// read-only; the parent decides and sets the checked state.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlButtons.h"

class CCheckBox : public CControlWnd {
public:
    CCheckBox(const char* caption, const char* imageName);
    ~CCheckBox() override;

    int isCheckBox() override { return 1; }
    DWORD fixCreateStyle(DWORD style) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int setReadOnly(int readOnly, int toChildren) override;
    int setCaption(const char* text) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The checked state; 0 without window.
    int getChecked();
    // Any non-zero value checks; repaints at once on a change; 0 or -1.
    int setChecked(int checked);

    const char* getImageName() const { return m_szImageName; }

private:
    VBUTTON_CREATEDATA* m_pCreateData = nullptr;
    int m_bReadOnly = 0;
    char m_szImageName[64] = "";
};
