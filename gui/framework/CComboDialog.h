// CComboDialog: the modal drop-down of a CComboBox, a dialog holding the drop
// list "vcombolist" over its client area. It closes when it loses the focus;
// left and right page the list. Shown with the no-caption flag it hangs
// under its combo box, as wide as the box and as high as the list, when
// there is room below the box.
#pragma once

#include "gui/framework/CDialog.h"

class CComboBox;

class CComboDialog : public CDialog {
public:
    // The combo box is kept only when it is a live window object.
    explicit CComboDialog(CComboBox* combo);
    ~CComboDialog() override;

    int onCreateChild() override;
    int onDeleteChild(int deleteAll) override;
    void onKillFocus() override;
    int onKeyDown(int scancode, unsigned int keyFlags) override;
    int show(int id, DWORD flags, int w, int h) override;
    int onDialogAlign(const RECT* area, int w, int h, RECT* out) override;
    int onCaptionDraw(HDC hdc, const RECT* rc) override;
    gal_pixel getBorderColor() override;
    gal_pixel getCaptionColor() override;
    gal_pixel getBottomColor() override;
    int getBorderWidth(int* left, int* top, int* right, int* bottom, int* border) override;

    // The combo box's caption (64 bytes at most) in a buffer all calls share;
    // empty for a box that is not a live object.
    static const char* getBoxCaption(CComboBox* combo);
    // The box's client width; the scheme's list width for no box.
    static int getListWidth(CComboBox* combo);
    // The list height the box reports; 0 for no box or a refusal.
    static int getListHeight(CComboBox* combo, int withTitle);

    HWND getListWindow() const { return m_hList; }

private:
    PLOGFONT font();

    CComboBox* m_pCombo = nullptr;
    HWND m_hList = HWND_INVALID;
    int m_bAttached = 0;  // shown under the box, without caption
};
