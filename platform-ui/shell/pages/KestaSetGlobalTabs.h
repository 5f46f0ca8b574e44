// The three tabs of the global settings page: a row table of labels and
// controls each, editing the global-settings record in place (null: nothing
// to edit, nothing stored).
#pragma once

#include "gui/framework/CTabControl.h"

struct stKesta_global_setting;

// Language, unit, audible alarm, show passwords.
class CKestaSetGlobal_general : public CTabControl {
public:
    CKestaSetGlobal_general(const char* caption, stKesta_global_setting* record);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;

    // ---- hooks for derived pages, in slot order ----
    virtual int onCreateChild_more(int) { return 0; }
    virtual int onInitChild_more() { return 0; }
    virtual int onCommand_more(unsigned int, unsigned int, CWnd*) { return 0; }

protected:
    stKesta_global_setting* m_pSetting;
};

// File-name prefix and the four ways of saving and deleting.
class CKestaSetGlobal_storage : public CTabControl {
public:
    CKestaSetGlobal_storage(const char* caption, stKesta_global_setting* record);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithSubHBox() override { return 0; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;

private:
    stKesta_global_setting* m_pSetting;
    int m_iSubPage = 0;
};

// What the lock key does; with "save the screen" the capture rows.
class CKestaSetGlobal_savescreen : public CTabControl {
public:
    CKestaSetGlobal_savescreen(const char* caption, stKesta_global_setting* record);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    stKesta_global_setting* m_pSetting;
};
