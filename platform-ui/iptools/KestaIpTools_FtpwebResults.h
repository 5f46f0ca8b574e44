// The "Result" tabs of the FTP download, FTP upload and HTTP get tests: the
// result template with a two-page table tab over the test's sub-client and
// its last report (KestaNetTest_RetPages.h). The table tabs never show line
// rates.
#pragma once

#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaNetTest_ResultTab.h"
#include "platform-ui/iptools/KestaNetTest_RetPages.h"
#include "store/iptools/IpFtpBlocks.h"

// Binds the three transfer tests to their result tabs, with one trio of classes per test. The
// first class pairs a sub-client type with its report record, the second adds the pages and names
// the table layout, and the third is the tab that hosts them. The third keeps a borrowed
// sub-client and hands it on when allocRetTab builds the second, so nothing here reads a report
// itself. Sub-client, record and layout must belong to the same test throughout a trio.
class CKestaNetTest_FtpgetRetTab : public CKestaNetTest_RetTabOf<CKestaNetTestClient_ftpget, stIPC_FTPGET_result> {
public:
    using CKestaNetTest_RetTabOf::CKestaNetTest_RetTabOf;
};

class CKestaNetTest_FtpgetRetTab2 : public CKestaNetTest_RetPagesOf<CKestaNetTest_FtpgetRetTab> {
public:
    using CKestaNetTest_RetPagesOf::CKestaNetTest_RetPagesOf;
    virtual int isWithFTPLineRate() { return 0; }

protected:
    // The layout has to describe the record that the base tab is bound to, here
    // stIPC_FTPGET_result; the two are matched only by this choice.
    const SKestaRetLayout& layout() const override { return g_stKestaFtpgetLayout; }
};

class CKestaNetTest_FtpputRetTab : public CKestaNetTest_RetTabOf<CKestaNetTestClient_ftpput, stIPC_FTPPUT_result> {
public:
    using CKestaNetTest_RetTabOf::CKestaNetTest_RetTabOf;
};

class CKestaNetTest_FtpputRetTab2 : public CKestaNetTest_RetPagesOf<CKestaNetTest_FtpputRetTab> {
public:
    using CKestaNetTest_RetPagesOf::CKestaNetTest_RetPagesOf;
    virtual int isWithFTPLineRate() { return 0; }

protected:
    const SKestaRetLayout& layout() const override { return g_stKestaFtpputLayout; }
};

class CKestaNetTest_HttpgetRetTab : public CKestaNetTest_RetTabOf<CKestaNetTestClient_httpget, stIPC_HTTPGET_result> {
public:
    using CKestaNetTest_RetTabOf::CKestaNetTest_RetTabOf;
};

class CKestaNetTest_HttpgetRetTab2 : public CKestaNetTest_RetPagesOf<CKestaNetTest_HttpgetRetTab> {
public:
    using CKestaNetTest_RetPagesOf::CKestaNetTest_RetPagesOf;
    // The HTTP tab turns line rates off through a hook with its own name, while the two FTP tabs
    // use isWithFTPLineRate.
    virtual int isWithHTTPLineRate() { return 0; }

protected:
    const SKestaRetLayout& layout() const override { return g_stKestaHttpgetLayout; }
};

// name, port and sub-client (borrowed, may be null); the table tab is made
// whatever the kind.
class CKestaIpTools_FtpgetResult : public CKestaNetTest_ResultTab {
public:
    CKestaIpTools_FtpgetResult(const char* name, int port, CKestaNetTestClient_ftpget* client)
        : CKestaNetTest_ResultTab(name, port), m_pClient(client)
    {
    }
    // Makes a new tab on every call and keeps no pointer to it, so the caller takes charge of the
    // window.
    CWnd* allocRetTab(int) override { return new CKestaNetTest_FtpgetRetTab2("ftp get result", m_iPortId, m_pClient); }

private:
    // Used again at each allocRetTab call, so the sub-client must outlive this tab.
    CKestaNetTestClient_ftpget* const m_pClient;
};

class CKestaIpTools_FtpputResult : public CKestaNetTest_ResultTab {
public:
    CKestaIpTools_FtpputResult(const char* name, int port, CKestaNetTestClient_ftpput* client)
        : CKestaNetTest_ResultTab(name, port), m_pClient(client)
    {
    }
    CWnd* allocRetTab(int) override { return new CKestaNetTest_FtpputRetTab2("ftp put result", m_iPortId, m_pClient); }

private:
    CKestaNetTestClient_ftpput* const m_pClient;
};

class CKestaIpTools_HttpgetResult : public CKestaNetTest_ResultTab {
public:
    CKestaIpTools_HttpgetResult(const char* name, int port, CKestaNetTestClient_httpget* client)
        : CKestaNetTest_ResultTab(name, port), m_pClient(client)
    {
    }
    CWnd* allocRetTab(int) override { return new CKestaNetTest_HttpgetRetTab2("result tab", m_iPortId, m_pClient); }

private:
    CKestaNetTestClient_httpget* const m_pClient;
};
