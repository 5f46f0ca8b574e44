// CDialog: the popup window of the user interface, a main window over the
// page area that draws its own frame (border, caption strip, bottom strip).
// Non-modal dialogs live on the frame's dialog stack and the frame deletes
// them after they end; `modal` runs the main loop's steps until the dialog
// ends and then deletes it, so modal dialogs are made with new.
#pragma once

#include "gui/framework/CMainWindow.h"

class CDialog : public CMainWindow {
public:
    // Show flags.
    static constexpr DWORD SHOW_HIDDEN = 0x1;
    static constexpr DWORD SHOW_NOCAPTION = 0x2;
    static constexpr DWORD SHOW_SIZEMASK = 0xF0;  // 0x10, 0x20, 0x30: the scheme's three sizes
    static constexpr DWORD SHOW_CAPCOLORMASK = 0xF00;
    static constexpr DWORD SHOW_CAPRED = 0x200;
    static constexpr DWORD SHOW_CAPYELLOW = 0x300;
    static constexpr DWORD SHOW_FRAMEMASK = 0xF000;
    static constexpr DWORD SHOW_FRAMENONE = 0x1000;
    static constexpr DWORD SHOW_FRAMETHIN = 0x2000;
    static constexpr DWORD SHOW_FRAMETHICK = 0x3000;
    static constexpr DWORD SHOW_HALIGNMASK = 0x30000;
    static constexpr DWORD SHOW_LEFT = 0x10000;
    static constexpr DWORD SHOW_RIGHT = 0x20000;
    static constexpr DWORD SHOW_VALIGNMASK = 0xC0000;
    static constexpr DWORD SHOW_TOP = 0x40000;
    static constexpr DWORD SHOW_BOTTOM = 0x80000;

    // The owner is kept only when it is a live window object.
    CDialog(const char* name, int count, const _QUOR_CTRLDATA* table, CWnd* owner);
    ~CDialog() override;

    // ---- operations of CWnd it overrides ----
    // 1 when the window exists afterwards.
    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int destroyWindow(int flag) override;
    int isDialog() override { return 1; }
    void getCapFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getCapBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int onClose() override;
    int onKeyDown(int scancode, unsigned int keyFlags) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- the dialog's virtual operations, in slot order ----
    virtual int isModalDialog() { return m_bModal; }
    // 1: keeps running while the frame shuts down.
    virtual int isExitSaveDialog() { return 0; }
    // Creates the window by the show flags; 1/0.
    virtual int show(int id, DWORD flags, int w, int h);
    // Once per turn of the modal loop, before the frame's step.
    virtual int onModalLoopStep() { return 0; }
    virtual int onDialogAlign(const RECT* area, int w, int h, RECT* out);
    virtual int onSizeChanged(const RECT* window, RECT* client);
    virtual int onNcPaint();
    virtual int onCaptionDraw(HDC hdc, const RECT* rc);
    virtual int onNcLButtonDown(unsigned int flags, int x, int y);
    virtual int onNcLButtonUp(unsigned int flags, int x, int y);
    virtual int onEscPressed();
    virtual gal_pixel getBorderColor();
    virtual gal_pixel getCaptionColor();
    virtual gal_pixel getBottomColor();
    virtual int getBorderWidth(int* left, int* top, int* right, int* bottom, int* border);
    virtual int getAddBottomHeight(int* height);
    virtual int calcShowRect(int w, int h, RECT* out);

    // Shows the dialog and runs the main loop's steps until it ends; the
    // object is deleted before the result is returned (also when it cannot
    // be shown: result 0).
    int modal(int id, DWORD flags, int w, int h);
    // A non-modal dialog asks the frame to delete it (sent when `sync`,
    // posted otherwise); a modal one is left to its loop. 1.
    int endDialog(int result, int sync);
    int getResult() const { return m_iResult; }
    // A popup's close tag: a close-popup message (0xEFE0) that carries a
    // non-zero tag in its second word ends the popup only when the tags
    // match, so a late close meant for an earlier popup of the same id
    // leaves the newer one open. 0, the default, takes every close.
    void setCloseTag(LPARAM tag) { m_lCloseTag = tag; }
    LPARAM getCloseTag() const { return m_lCloseTag; }
    CWnd* getOwner() const { return m_pOwner; }
    static int closeDialog(CDialog* dialog, int result, int sync);
    // Rewrites "/tmp/var/lib/qomg/app%d/dlg-info".
    static int updateDlg_InfoMark(int withModal, int withPopup);

    // The newest open modal dialog; with the previous-modal links the chain
    // of open modal dialogs.
    static CDialog* m_pTopModalDlg;
    // The folder under which the marker directories live ("/tmp").
    static const char* s_szInfoTop;

protected:
    // The style the window was (or will be) created with, and the flags of
    // `show` (0 before it).
    DWORD getCreateStyle() const { return m_dwCreateStyle; }
    DWORD getShowFlags() const { return m_dwShowFlags; }

private:
    bool inModalChain() const;
    void leaveModalChain();

    CWnd* m_pOwner = nullptr;
    int m_bEnded = 0;
    int m_bSyncEnd = 0;
    int m_iResult = 0;
    LPARAM m_lCloseTag = 0;
    DWORD m_dwCreateStyle = 0;
    int m_bShown = 0;
    DWORD m_dwShowFlags = 0;
    int m_bModal = 0;
    CDialog* m_pPrevModal = nullptr;
};
