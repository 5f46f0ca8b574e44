// CEdit: the object of an edit box of the own kit class "quoredit1". The
// box is never typed into: a tap opens the modal soft-keyboard dialog over a
// 256-byte copy of the text; the applied text becomes the caption and the
// parent gets MSG_COMMAND (id, EDITN_CHANGED).
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlEdit.h"

// The kinds of edit; the mode word of the edit data follows from it. Any int
// is a value of the type, so that an unknown kind is one to refuse, not
// undefined.
enum eEdit_type : int {
    EEDIT_SLEDIT = 0,
    EEDIT_MLEDIT = 1,
    EEDIT_IPEDIT = 2,
    EEDIT_IPV6EDIT = 3,
    EEDIT_MACEDIT = 4,
    EEDIT_BINEDIT = 5,
    EEDIT_HEXEDIT = 6,
    EEDIT_NUMEDIT = 7,
    EEDIT_FLOATEDIT = 8,
    EEDIT_USERNAMEEDIT = 9,
    EEDIT_PASSWORDEDIT = 10,
    EEDIT_ENCTEXTDEDIT = 11,
    EEDIT_URLEDIT = 12,
    EEDIT_SCIENTIFICEDIT = 13,
};

class CEdit : public CControlWnd {
public:
    // `limits`: two 32-bit words (or null) for the type's pair of limits.
    CEdit(const char* caption, const char* title, eEdit_type type, int count, const _QUORCTRL_EDITITEM* items,
          const void* limits);
    ~CEdit() override;

    // A new edit data record for the type (the caller frees it with
    // freeAddData); null without memory.
    static QUOREDIT_DWADDDATA* allocAddData(eEdit_type type, const char* title, int count,
                                            const _QUORCTRL_EDITITEM* items, const void* limits);
    static void freeAddData(QUOREDIT_DWADDDATA* data);

    DWORD fixCreateStyle(DWORD style) override;
    int isEdit() override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int isReadOnly() override;
    int setReadOnly(int readOnly, int children) override;
    int setCaption(const char* text) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onPopupOpened(int id, CWnd* popup) override;
    int onPopupClosing(int id, int result, CWnd* popup) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- the edit's virtual operations, in slot order ----
    // 1: opens the keyboard dialog and returns when it has ended; 0: closes
    // an open one. 0, or -1 when read-only or disabled.
    virtual int showSoftKBD(int show);
    // 1 while no keyboard dialog is open.
    virtual int getSoftKBDState();
    virtual int onEditClicked();

private:
    QUOREDIT_DWADDDATA* m_pAddData = nullptr;
    int m_bReadOnly = 0;
    char m_szText[QUOREDIT_TEXT_SIZE] = {};
    CWnd* m_pKbdDialog = nullptr;
};
