// CLumoSummaryInfoPage: the test applications of the chassis, one row
// each (CLumoAppInfoCtrl, which knows the port sets its application
// holds). The base has no applications; a creator gives their number, its
// row windows and the refresh hooks.
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaClientOBJ_LumoPortSet;

class CLumoAppInfoCtrl : public CTabControl {
public:
    CLumoAppInfoCtrl(const char* title, int appNumber);

    int onCreatePrepare() override;
    int onCreateChild() override;

    int getAppNumber() const { return m_iAppNumber; }
    int getBaseID() const { return m_iBaseID; }
    const char* getAppTitle() const { return m_szTitle; }
    CKestaClientOBJ_LumoPortSet* getPortSet(int which) const { return which == 0 ? m_pFirst : m_pSecond; }

private:
    int m_iAppNumber;
    int m_iBaseID;
    CKestaClientOBJ_LumoPortSet* m_pFirst = nullptr;
    CKestaClientOBJ_LumoPortSet* m_pSecond = nullptr;
    char m_szTitle[128] = {};
};

class CLumoSummaryInfoPage : public CMainPage {
public:
    explicit CLumoSummaryInfoPage(const char* name);

    int onCreateChild() override;

    // ---- in slot order ----
    virtual int getAppNumber() { return 0; }
    virtual CWnd* allocAppInfoWnd(const char* title, int appNumber, DWORD* style, DWORD* exStyle, RECT* rc);
    virtual int onRecreateAppInfo(int) { return 0; }
    virtual int onUpdateAppInfo(int) { return 0; }

    int recreateAppInfo(int n) { return onRecreateAppInfo(n); }
    int updateAppInfo(int n) { return onUpdateAppInfo(n); }
};
