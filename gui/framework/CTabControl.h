// CTabControl: the object of a tab control ("vtabcontrol1") and the base of
// pages, bars and composite widgets. The kit control's request to change the
// current tab reaches onTabChangeNotify, which decides; an optional sub-page
// spin box at the bottom of the client area shows one of several sub-pages.
// Helpers act on children found by id; commands of the children go on to
// the parent.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/CtrlTabControl.h"

class CComboBox;
class CProgressClock;

class CTabControl : public CControlWnd {
public:
    // Tabs from records (their texts must live until the window is made).
    CTabControl(const char* name, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs);
    // Children from a control table, no tabs.
    CTabControl(const char* name, int count, const _QUOR_CTRLDATA* table);
    ~CTabControl() override;

    // ---- operations of CWnd it overrides ----
    DWORD fixCreateStyle(DWORD style) override;
    int isNeedRecreate(CWnd* child) override;
    int isTabControl() override;
    int isReadOnly() override;
    int setReadOnly(int readOnly, int recursive) override;
    int onCreateSpecs() override;
    // Sends the command on to the parent; 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- the tab control's virtual operations, in slot order ----
    virtual int isWithSubHBox() { return 0; }
    // Centred at the bottom, 40 % of the client width, the scheme's height.
    virtual int getSubHBoxRect(RECT* rc);
    virtual int getSubHBoxInfo(int* current, int* count);
    // The base accepts every request.
    virtual int onTabChangeNotify(int id, int index);
    virtual int onSubHBoxChange(int current, int selected);
    virtual int onSkinbtnFontChange(LOGFONT* font);

    // ---- the tab list; 0 or -1 (no window, or refused) ----
    int getTabCount();
    int addTab(const _QUORCTRL_TABCONTROLITEM* tab, int index);
    int delTabByIndex(int index);
    int delTabById(int id);
    int setTabDataByIndex(const _QUORCTRL_TABCONTROLITEM* tab, int index);
    int setTabDataById(const _QUORCTRL_TABCONTROLITEM* tab, int id);
    // A null record only asks whether the tab exists.
    int getTabDataByIndex(_QUORCTRL_TABCONTROLITEM* tab, int index);
    int getTabDataById(_QUORCTRL_TABCONTROLITEM* tab, int id);
    int setCurTabByIndex(int index);
    int setCurTabById(int id);
    // Outputs -1 first; the current (or focus) tab's id and index.
    int getCurTab(int* id, int* index);
    int getSelTab(int* id, int* index);

    // ---- the sub-page spin box (child 30003) ----
    CWnd* getSubHBox();
    int setSubHBoxSize(int count);
    int getSubHBoxSelIndex(int* index);
    int setSubHBoxCurIndex(int index);

    // ---- children by id; 0 or -1 unless said ----
    int deleteChildWindow(int id);
    void updateChildWindow(int id, int erase);
    int showChildWindow(int id, int show);
    int enableChildWindow(int id, int enable);
    int setChildCaption(int id, const char* text);
    int getChildCaption(int id, char* buf, int size);
    int setChildTitle(int id, const char* text);
    int getChildTitle(int id, char* buf, int size);
    DWORD getChildStyle(int id);
    DWORD getChildExStyle(int id);
    void setChildFgColor(int id, gal_pixel color, int alsoActive, int alsoDisabled);
    void setChildBkColor(int id, gal_pixel color, int alsoActive, int alsoDisabled);
    gal_pixel getChildFgColor(int id);
    gal_pixel getChildBkColor(int id);
    void setChildFont(int id, PLOGFONT font);
    PLOGFONT getChildFont(int id);
    // The check state of a check or radio box; 0 for other children.
    int getChildChecked(int id);
    int setChildChecked(int id, int state);
    // A combo box child's current item; -1 for another child or none.
    int setChildCurItemByIndex(int id, int index);
    int setChildCurItemById(int id, int itemId);
    // Outputs -1 first.
    int getChildCurItem(int id, int* itemId, int* index);
    int getChildSelItem(int id, int* itemId, int* index);
    // A progress clock child's state and frame; -1 for another child or none.
    int setChildProgressState(int id, int shown, int running);
    int setChildProgressStep(int id, int step);

private:
    CWnd* childOf(int id);
    CComboBox* comboChild(int id);
    CProgressClock* clockChild(int id);
    int sendTab(int message, WPARAM wParam, LPARAM lParam);
    int putTab(int message, const _QUORCTRL_TABCONTROLITEM* tab, int key);
    int readTab(int message, _QUORCTRL_TABCONTROLITEM* tab, int key);
    int readChildText(int id, char* buf, int size, int (CWnd::*read)(char*, int));
    int changedCurrent(int result);

    VTABCONTROL_ADDDATA* m_pTabData = nullptr;
};

// The sub-page spin box of a tab control: an arrow tap goes to the parent
// as MSG_SUBHBOX_CHANGED (shown index, proposed index) and nowhere else.
class CTabSubHorizSpinBox : public CHorizSpinBox {
public:
    CTabSubHorizSpinBox(const char* format, int count) : CHorizSpinBox(format, count) {}
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};
