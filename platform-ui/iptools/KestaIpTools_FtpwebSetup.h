// CKestaIpTools_FtpwebSetup: the "Setup" sub-tab of the Web/FTP tab: the
// mode rows (KestaFtpwebModeRows.def, words 17 to 19 of the port's UI
// settings) and, below them, the profile setup tab of the parent's mode
// (KestaIpTools_FtpwebSetups.h). A mode change rebuilds the tab and brings
// the parent's tab strip in step. Read-only while the parent's test runs.
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaNetClient;
struct stIPC_IPTOOLS_uiprof;

class CKestaIpTools_FtpwebSetup : public CTabControl {
public:
    CKestaIpTools_FtpwebSetup(const char* name, int port, stIPC_IPTOOLS_uiprof* ui, CKestaNetClient* net);

    int onCreateChild() override;
    int onMaintain(int flag) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    void updateParentMode();
    int createFtpGetSetup(int top);
    int createFtpPutSetup(int top);
    int createHttpGetSetup(int top);
    int createHttpBrowseSetup(int top);

    static constexpr int IDC_FTPGET = 201, IDC_FTPPUT = 202, IDC_HTTPGET = 203, IDC_BROWSE = 204;

private:
    int createSub(CWnd* sub, int id, int top);

    const int32_t m_iPortID;
    CKestaNetClient* const m_pNetClient;  // borrowed
    stIPC_IPTOOLS_uiprof* const m_pUI;    // borrowed
};
