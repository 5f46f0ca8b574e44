// CRadioBox: the object of a radio box of the own kit class "vradiobox". As
// the check box, without a strip of its own; no group logic: a page that
// wants one of many unchecks the others itself.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlButtons.h"

class CRadioBox : public CControlWnd {
public:
    explicit CRadioBox(const char* caption);

    int isRadioBox() override;
    DWORD fixCreateStyle(DWORD style) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int setReadOnly(int readOnly, int toChildren) override;
    int setCaption(const char* text) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The checked state; 0 without window.
    int getChecked();
    // Any non-zero value checks; repaints through the queue on a change; 0 or -1.
    int setChecked(int checked);

private:
    int m_bReadOnly = 0;
};
