// The profile setup tabs of the Web/FTP tab.
#include "platform-ui/iptools/KestaIpTools_FtpwebSetups.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_copy.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Ties each profile setup tab to its sub-client's profile and leaves the rows to a shared form.
// The constructor takes the profile and its buffer from the sub-client once, so both stay fixed
// for the tab's life. onCreateChild lays out the controls, onInitChild fills them and onCommand
// passes reports on, each through m_form. The four concrete classes differ only in the form kind
// and in whether they supply the UI settings.
CStoreOBJ_base* profileOf(CKestaClientOBJ_base* client)
{
    return client ? client->getProfileOBJ() : nullptr;
}

void* recordOf(CKestaClientOBJ_base* client)
{
    CStoreOBJ_base* profile = profileOf(client);
    return profile ? profile->getStoreBuffPtr() : nullptr;
}

}  // namespace

// A null client, or one without a profile, gives a null profile and a null record, and the tab is
// built all the same.
CKestaIpTools_ProfileSetup::CKestaIpTools_ProfileSetup(const char* name, int port, EKestaFtpwebForm kind,
                                                       CKestaClientOBJ_base* client, stIPC_IPTOOLS_uiprof* ui)
    : CKestaIpProfileTab(name, IDC_PROFILE, profileOf(client)), m_iPortID(port), m_pRecord(recordOf(client)),
      m_form(kind, recordOf(client), ui)
{
}

int CKestaIpTools_ProfileSetup::onCreateChild()
{
    // The profile box is placed first, because the form's rows start at the top that this call
    // returns.
    const int ret = m_form.create(this, placeProfileBox(g_strProfileTitle).top);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_ProfileSetup::onInitChild()
{
    m_form.fill(this);
    return 0;
}

int CKestaIpTools_ProfileSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // The form gets the profile along with the report, as it has to deal with both the record and
    // the profile box.
    return m_form.onCommand(this, IDC_PROFILE, m_pProfile, id, code);
}

CKestaIpTools_FtpgetSetup::CKestaIpTools_FtpgetSetup(const char* name, int port, CKestaNetTestClient_ftpget* client)
    : CKestaIpTools_ProfileSetup(name, port, EKestaFtpwebForm::FtpGet, client, nullptr)
{
}

// The upload form alone receives the port's UI settings; the other three pass null.
CKestaIpTools_FtpputSetup::CKestaIpTools_FtpputSetup(const char* name, int port, CKestaNetTestClient_ftpput* client,
                                                     stIPC_IPTOOLS_uiprof* ui)
    : CKestaIpTools_ProfileSetup(name, port, EKestaFtpwebForm::FtpPut, client, ui)
{
}

CKestaIpTools_HttpgetSetup::CKestaIpTools_HttpgetSetup(const char* name, int port, CKestaNetTestClient_httpget* client)
    : CKestaIpTools_ProfileSetup(name, port, EKestaFtpwebForm::HttpGet, client, nullptr)
{
}

CKestaIpTools_HttpbrowseSetup::CKestaIpTools_HttpbrowseSetup(const char* name, int port,
                                                             CKestaNetTestClient_webbrowser* client)
    : CKestaIpTools_ProfileSetup(name, port, EKestaFtpwebForm::Browse, client, nullptr)
{
}
