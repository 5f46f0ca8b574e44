// The profile setup tabs of the Web/FTP tab.
#include "platform-ui/iptools/KestaIpTools_FtpwebSetups.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_copy.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr unsigned int kProfileLoaded = 60101;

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

CKestaIpTools_ProfileSetup::CKestaIpTools_ProfileSetup(const char* name, int port, EKestaFtpwebForm kind,
                                                       CKestaClientOBJ_base* client, stIPC_IPTOOLS_uiprof* ui)
    : CKestaIpProfileTab(name, IDC_PROFILE, profileOf(client)), m_iPortID(port), m_pRecord(recordOf(client)),
      m_form(kind, recordOf(client), ui)
{
}

int CKestaIpTools_ProfileSetup::onCreateChild()
{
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
    if (id == IDC_PROFILE) {
        if (code == kProfileLoaded)
            recreateChild(0);
        return 0;
    }
    const CKestaFtpwebForm::EResult r = m_form.command(this, id, code);
    if (r == CKestaFtpwebForm::Unchanged)
        return 0;
    if (m_pProfile)
        m_pProfile->forceOBJModified(1);
    if (r == CKestaFtpwebForm::ChangedRebuild)
        recreateChild(0);
    else
        onInitChild();
    return 0;
}

CKestaIpTools_FtpgetSetup::CKestaIpTools_FtpgetSetup(const char* name, int port, CKestaNetTestClient_ftpget* client)
    : CKestaIpTools_ProfileSetup(name, port, EKestaFtpwebForm::FtpGet, client, nullptr)
{
}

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
