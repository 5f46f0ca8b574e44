// The four profile setup tabs below the Web/FTP tab's mode rows: FTP
// download, FTP upload, HTTP get and web browser. Each shows the profile box
// (101) over its sub-client's profile and the rows of KestaFtpwebRows.def
// for its record; an edit marks the profile modified. The profile and its
// buffer are the port's and outlive the tab. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaFtpwebForm.h"
#include "platform-ui/iptools/KestaIpProfileTab.h"

#include <cstdint>

class CKestaClientOBJ_base;
class CKestaNetTestClient_ftpget;
class CKestaNetTestClient_ftpput;
class CKestaNetTestClient_httpget;
class CKestaNetTestClient_webbrowser;
struct stIPC_IPTOOLS_uiprof;

class CKestaIpTools_ProfileSetup : public CKestaIpProfileTab {
public:
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    void* getRecord() const { return m_pRecord; }

    static constexpr int IDC_PROFILE = 101;

protected:
    CKestaIpTools_ProfileSetup(const char* name, int port, EKestaFtpwebForm kind, CKestaClientOBJ_base* client,
                               stIPC_IPTOOLS_uiprof* ui);

    const int32_t m_iPortID;
    void* const m_pRecord;  // borrowed: the profile's buffer
    const CKestaFtpwebForm m_form;
};

class CKestaIpTools_FtpgetSetup : public CKestaIpTools_ProfileSetup {
public:
    CKestaIpTools_FtpgetSetup(const char* name, int port, CKestaNetTestClient_ftpget* client);
};

class CKestaIpTools_FtpputSetup : public CKestaIpTools_ProfileSetup {
public:
    CKestaIpTools_FtpputSetup(const char* name, int port, CKestaNetTestClient_ftpput* client, stIPC_IPTOOLS_uiprof* ui);
};

class CKestaIpTools_HttpgetSetup : public CKestaIpTools_ProfileSetup {
public:
    CKestaIpTools_HttpgetSetup(const char* name, int port, CKestaNetTestClient_httpget* client);
};

class CKestaIpTools_HttpbrowseSetup : public CKestaIpTools_ProfileSetup {
public:
    CKestaIpTools_HttpbrowseSetup(const char* name, int port, CKestaNetTestClient_webbrowser* client);
};
