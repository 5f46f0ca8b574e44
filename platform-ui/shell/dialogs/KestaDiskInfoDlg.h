// CKestaDiskInfoDlg: the storage information of the top bar's storage
// icon: the data partition's and the USB drive's figures, asked of the
// engine daemon every second, and the USB drive's install and remove.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "platform-ui/shell/controls/KestaDiskStat.h"

class CKestaDiskInfoDlg : public CSkinDialog {
public:
    static constexpr int IDC_STATUS = 101;
    static constexpr int IDC_USBSTATUS = 102;
    static constexpr int IDC_INSTALL = 103;
    static constexpr int IDC_REMOVE = 104;

    CKestaDiskInfoDlg(const char* caption, CWnd* owner);
    ~CKestaDiskInfoDlg() override;

    int onInitChild() override;
    int onTimer(int timerId) override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int isReportReceived() const { return m_bReceived; }

private:
    int m_bReceived = 0;
    int m_bTimer = 0;
    unsigned char m_aDiskInfo[KESTA_DISKINFO_SIZE] = {};
};
