// The browser tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Browser.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kBrowserPage = 31401;

CKestaNetTestClient_webbrowser* clientOf(CKestaNetClient* net)
{
    return net ? dynamic_cast<CKestaNetTestClient_webbrowser*>(net->getClient_webbrowser()) : nullptr;
}

stIPC_BROWSER_setup* setupOf(CKestaNetTestClient_webbrowser* client)
{
    CStoreOBJ_base* profile = client ? client->getProfileOBJ() : nullptr;
    return profile ? static_cast<stIPC_BROWSER_setup*>(profile->getStoreBuffPtr()) : nullptr;
}

}  // namespace

CKestaIpTools_Browser::CKestaIpTools_Browser(const char* name, int port)
    : CKestaIpTools_Base(name, port, 0, nullptr), m_pClient(clientOf(m_pNetClient)),
      m_pProfile(m_pClient ? m_pClient->getProfileOBJ() : nullptr), m_pSetup(setupOf(m_pClient)),
      m_form(EKestaFtpwebForm::Browse, m_pSetup, nullptr)
{
}

int CKestaIpTools_Browser::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int rowH = g_stUIScheme.rowHeight;
    if (!getChild(IDC_PROFILE) && m_pProfile) {
        auto* box = new CKestaStoreComboBox(g_strProfileTitle, m_pProfile, nullptr);
        if (!box->createWindow(rc.left, rc.top, rc.right - rc.left, rowH, IDC_PROFILE, this, WS_VISIBLE, 0))
            delete box;
    }
    const int ret = m_form.create(this, rc.top + rowH + g_stUIScheme.firstRowOffset);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

int CKestaIpTools_Browser::onInitChild()
{
    m_form.fill(this);
    return 0;
}

int CKestaIpTools_Browser::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    return m_form.onCommand(this, IDC_PROFILE, m_pProfile, id, code);
}

int CKestaIpTools_Browser::launchBrowser()
{
    stBrowserPage_param param;
    kestaFtpwebBrowserParam(m_iPortID, m_pSetup, &param);
    if (auto* frame = dynamic_cast<CKestaMainFrame*>(AfxGetMainFrame()))
        frame->launchBrowser(kBrowserPage, 1, &param);
    std::memset(&param, 0, sizeof param);
    return 0;
}
