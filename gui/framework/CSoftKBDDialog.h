// CSoftKBDDialog: the modal soft-keyboard dialog (520 x 400, id 30013) over
// a caller's text buffer of at least 256 bytes. One keyboard fills its client
// area; an accepted Apply (or Enter on the hardware keyboard) writes the text
// back, ends the dialog with 1 and tells the owner with MSG_COMMAND (owner
// id, EDITN_APPLY for an edit, else EDITN_CHANGED). Losing the focus cancels.
#pragma once

#include "gui/framework/CDialog.h"
#include "gui/framework/CEdit.h"

class CSoftKBDControl;

class CSoftKBDDialog : public CDialog {
public:
    static constexpr int KEYBOARD_ID = 101;

    // `ownerId` outside 1..65535 is reported as 0xFFFF.
    CSoftKBDDialog(const char* title, char* text, int ownerId, CWnd* owner);
    // With an edit data record of its own, made for the edit kind.
    CSoftKBDDialog(const char* title, char* text, int ownerId, CWnd* owner, eEdit_type type, int count,
                   const _QUORCTRL_EDITITEM* items, const void* limits);
    ~CSoftKBDDialog() override;

    // Run modally (the run deletes the dialog): 1 applied, 0 otherwise.
    static int modalInput(const char* title, char* text, int ownerId, CWnd* owner);
    static int modalInput(const char* title, char* text, int ownerId, CWnd* owner, eEdit_type type, int count,
                          const _QUORCTRL_EDITITEM* items, const void* limits);
    // The platform shell's file-name dialog when it makes one, else a plain
    // one; the caller runs it.
    static CSoftKBDDialog* allocFileNameDlg(const char* title, char* text, int ownerId, CWnd* owner);
    // Defined with the platform shell's classes; null when it makes none.
    static CSoftKBDDialog* allocFileNameDlgExImpl(const char* title, char* text, int ownerId, CWnd* owner);

    // The keyboard's window, HWND_INVALID without one.
    HWND getKBDControl();

    int onCreateChild() override;
    int onInitChild() override;
    int onDeleteChild(int deleteAll) override;
    int onKeyUp(int scancode, unsigned int keyFlags) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void onKillFocus() override;

    // ---- the dialog's virtual operations, in slot order ----
    // Adjusts the default record (not an edit's or the dialog's own); 0.
    virtual int onKBDInit_adddata(void* data);
    virtual int onKBDInit_style(unsigned long* style);
    virtual int onKBDApply();

private:
    char* m_pText;
    int m_iOwnerId;
    QUOREDIT_DWADDDATA* m_pOwnData = nullptr;
    QUOREDIT_DWADDDATA m_stDefaultData{};
    char m_szKeyText[QUOREDIT_TEXT_SIZE] = {};
    uint32_t m_dwKeyWord = 0;
    CSoftKBDControl* m_pKeyboard = nullptr;
    int m_bApplied = 0;
};
