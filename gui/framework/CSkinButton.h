// CSkinButton: the object of a launcher button of the own kit class
// "vskinbutton": its tab colour and icon as creation data, its taps and font
// switches passed on to the parent. Its read-only mark is a style bit that
// only isReadOnly reports (controls made under it start read-only); its taps
// are passed on all the same.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlSkinButton.h"

class CSkinButton : public CControlWnd {
public:
    CSkinButton(const char* caption, const char* iconName, gal_pixel tabColor);
    ~CSkinButton() override;

    int isSkinButton() override { return 1; }
    DWORD fixCreateStyle(DWORD style) override;
    int isReadOnly() override;
    int setReadOnly(int readOnly, int toChildren) override;
    void getWndFonts(PLOGFONT* font) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    // Sends the command to the parent's window; -1 without parent, sender or
    // their windows.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // Tells the parent that the button took another font to fit its
    // caption; the parent's answer, or 0 without font or parent.
    virtual int onSkinbtnFontChange(LOGFONT* font);

private:
    VSKINBUTTON_CREATEDATA* m_pCreateData = nullptr;
};
