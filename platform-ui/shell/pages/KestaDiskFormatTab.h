// CKestaDiskFormatTab: the SD card's partition table from the engine
// daemon's storage report and the "Format" button, which after a yes in
// its confirmation has the platform format the card (software switch
// "FMT-SD3").
// CKestaDiskfmtInfoDlg: that confirmation.
// CKestaFilesManagePage: the files management page (page 33103) with the
// format tab.
#pragma once

#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CTabControl.h"
#include "platform-ui/shell/controls/KestaDiskStat.h"

#include <semaphore.h>

class CKestaDiskFormatTab : public CTabControl {
public:
    static constexpr int IDC_FAILURE = 101;
    static constexpr int IDC_FIRSTCELL = 201;
    static constexpr int IDC_FORMAT = 501;
    static constexpr int IDD_FORMATINFO = 30082;

    CKestaDiskFormatTab(const char* caption, sem_t* semaphore);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onPopupClosed(int id, int result) override;

    int isReportReceived() const { return m_bReceived; }

private:
    int m_bReceived = 0;
    unsigned char m_aDiskInfo[KESTA_DISKINFO_SIZE] = {};
};

class CKestaDiskfmtInfoDlg : public CInfoDialog {
public:
    CKestaDiskfmtInfoDlg(const char* title, CWnd* owner);
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isDoFormat() const { return m_bDoFormat; }

private:
    int m_bDoFormat = 0;
};

class CKestaFilesManagePage : public CMainPage {
public:
    static constexpr int IDC_FORMATTAB = 101;
    static constexpr int IDC_FILEMANTAB = 102;

    explicit CKestaFilesManagePage(const char* name);
    ~CKestaFilesManagePage() override;

    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int isAbleClose(int force) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 33103; }
    int getTopNavigationText(char* buf, size_t size) override;

    // ---- its own operation ----
    // The file manager's tab; none in the platform.
    virtual CWnd* allocFileManTab() { return nullptr; }

private:
    int makeTab(int id);

    sem_t m_sem;
    int m_iCurTab = 0;
};
