// CKestaPowerTab: the power source, battery status, charge bar, remaining
// capacity and time from the root client's power record, asked of the
// engine daemon once a second; its button starts a battery calibration.
// CKestaPowerPage: the power page (page 32207) with the tab.
// CKestaPowerInfoDlg: the tab in the dialog of the top bar's battery icon.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CSkinDialog.h"
#include "gui/framework/CTabControl.h"

struct stIPC_powerstat_status;

class CKestaPowerTab : public CTabControl {
public:
    enum { IDC_ICON = 101, IDC_STATUSLABEL, IDC_STATUS, IDC_BAR, IDC_CAPLABEL, IDC_CAPACITY, IDC_TIMELABEL, IDC_TIME };
    static constexpr int IDC_CALIBRATE = 201;
    static constexpr int IDD_INFO = 30072;
    static constexpr int CALIBRATE_SIZE = 132;
    static constexpr int CALRESULT_SIZE = 268;

    CKestaPowerTab(const char* caption, int unused);

    int onCreateChild() override;
    int onMaintain(int code) override;
    int onTimer(int timerId) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTestReport(int type, int port, void* data, int size) override;

    int applyBatCalibrate();
    int isCalibrating() const { return m_bCalibrating; }

private:
    int m_bCalibrating = 0;
    int m_iShownPercent = -1;
};

class CKestaPowerPage : public CMainPage {
public:
    explicit CKestaPowerPage(const char* name);
    int onCreateChild() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }
};

class CKestaPowerInfoDlg : public CSkinDialog {
public:
    CKestaPowerInfoDlg(const char* caption, CWnd* owner);
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};
