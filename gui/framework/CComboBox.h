// CComboBox: the object of a combo box of the own kit class "vcombobox1". Its
// drop-down is the framework's modal CComboDialog, opened when the kit box
// asks for it; a choice there is held back until the dialog has closed and
// then reaches the parent as one MSG_COMMAND whose code is the chosen item's
// id (VCLN_ITEM for a negative id) or the code of the extra row chosen. The
// current item changes only when the parent sets it.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlComboBox.h"
#include "gui/kit-ext/CtrlComboList.h"

#include <vector>

class CDialog;

class CComboBox : public CControlWnd {
public:
    // Ids from here up would read as the extra rows' codes (or not fit the
    // 16 bits of a notify code): refused.
    static constexpr int FIRST_REFUSED_ID = VCLN_ADD;

    // The texts must live until the window is created (the kit box copies
    // them); a null text leaves its row out.
    CComboBox(const char* caption, const char* imageName, int count, const _QUORCTRL_COMBOBOXITEM* items,
              const char* addText, const char* delText, const char* saveText, const char* reserveText);
    ~CComboBox() override;

    int isComboBox() override { return 1; }
    DWORD fixCreateStyle(DWORD style) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int isReadOnly() override;
    int setReadOnly(int readOnly, int children) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onPopupOpened(int id, CWnd* popup) override;
    int onPopupClosing(int id, int result, CWnd* popup) override;
    int onPopupClosed(int id, int result) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- its own operations, in slot order; 0 or -1 (no window, refused) ----
    virtual int enableAdd(int enable);
    virtual int enableDel(int enable);
    virtual int enableSave(int enable);
    virtual int enableReserve(int enable);
    virtual int resetContent();
    // 0 without window.
    virtual int getCount();
    // index -1 appends. No repaint.
    virtual int addItemByIndex(const _QUORCTRL_COMBOBOXITEM* item, int index);
    virtual int delItemByIndex(int index);
    virtual int delItemById(int id);
    virtual int setItemByIndex(const _QUORCTRL_COMBOBOXITEM* item, int index);
    virtual int setItemById(const _QUORCTRL_COMBOBOXITEM* item, int id);
    // The text is the kit box's copy, valid until the item changes.
    virtual int getItemByIndex(_QUORCTRL_COMBOBOXITEM* item, int index);
    virtual int getItemById(_QUORCTRL_COMBOBOXITEM* item, int id);
    // Current and chosen item; nothing sent when it is current already.
    virtual int setCurItemByIndex(int index);
    virtual int setCurItemById(int id);
    // Outputs -1 unless there is such an item.
    virtual int getCurItem(int* id, int* index);
    virtual int getSelItem(int* id, int* index);
    // 1 runs the drop-down modally (returns once it has closed); -1 when one
    // is open, or the box is read-only or disabled. 0 closes the open one.
    virtual int showDropDown(int show);
    virtual int getDroppedState();

    static void composeItemData(const _QUORCTRL_COMBOBOXITEM* item, COMBOBOXITEM* record);
    static void decomposeItemData(const COMBOBOXITEM* record, _QUORCTRL_COMBOBOXITEM* item);

private:
    int send(int message, WPARAM wParam, LPARAM lParam);
    int enableRow(int message, int enable);
    // -1 (and logged) for an id the box must not take.
    static int checkId(int id);
    int sendItem(int message, WPARAM where, const _QUORCTRL_COMBOBOXITEM* item);
    int getItem(int message, WPARAM where, _QUORCTRL_COMBOBOXITEM* item);
    int getIndexAndId(int message, int* id, int* index);
    // The recorded drop-down while it is a live object.
    CDialog* dropDown() const;

    std::vector<COMBOBOXITEM> m_createItems;
    VCOMBOBOX_ADDDATA m_createData{};
    CDialog* m_pDropDown = nullptr;
    int m_bChoicePending = 0;
    int m_iPendingCode = 0;
};
