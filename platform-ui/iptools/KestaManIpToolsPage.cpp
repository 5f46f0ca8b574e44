// The management port's page and the page the shell opens for 31101.
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "store/KestaUnitOptions.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdlib>

// Shared by all pages of the class and read again by each constructor.
int CKestaManIpToolsPage::NO_MANPORT_STATQUERY = 0;

namespace {

constexpr int kManPort = 1002;
constexpr int kStatusQueryTicks = 100;  // 10 ms ticks: once a second

}  // namespace

CKestaManIpToolsPage::CKestaManIpToolsPage(const char* name, int port) : CKestaIpToolsPage(name, port)
{
    const char* flag = std::getenv("NO_MANPORT_STATQUERY");
    // An unset or empty variable keeps the current value. Text without a number reads as 0, which
    // leaves the status query on.
    if (flag && *flag)
        NO_MANPORT_STATQUERY = std::atoi(flag);
}

int CKestaManIpToolsPage::onCreateSpecs()
{
    CKestaIpToolsPage::onCreateSpecs();
    // Drops a timer already running under the page's id, so afterwards one runs only on the
    // management port and only while the query is not turned off.
    killTimer(getID());
    if (m_iPortID == kManPort && NO_MANPORT_STATQUERY == 0)
        setTimer(getID(), kStatusQueryTicks);
    return 0;
}

int CKestaManIpToolsPage::onTimer(int id)
{
    if (m_iPortID == kManPort && id == getID())
        sendTestCommand(10104, kManPort, nullptr, 0, this);
    return 0;
}

int CKestaManIpToolsPage::connectNetwork()
{
    // The link is checked only on the management port of a unit that isKestaSeries accepts; other
    // cases go straight to the base page.
    if (m_iPortID == kManPort && g_pKestaUnitOptions && g_pKestaUnitOptions->isKestaSeries() && m_pNetClient) {
        const stIPC_ETHPORT_status* status = m_pNetClient->getPortResultPtr(nullptr);
        // A missing status block counts as no link. The user is told by dialog and the method
        // returns 0, without the base page's connect being started.
        if (!status || status->link() != 1) {
            quorlog(1, "no link on the management port: not connected");
            modalInfoDialog(30072, g_strWarning, g_strIPTLManPortNoLink, 0, 0, this, 0x30, 0);
            return 0;
        }
    }
    return CKestaIpToolsPage::connectNetwork();
}

int regMiscIpPort(int port)
{
    // A port of 1 or more is used as given. Otherwise the first connected candidate wins in the
    // listed order: with 1004 and 1006 both connected, 0 becomes 1004. With none connected, or no
    // client, it becomes the management port.
    if (port < 1 && g_pKestaClient) {
        for (int candidate : {1005, 1004, 1006, 1002})
            if (g_pKestaClient->isNetConnected(candidate)) {
                port = candidate;
                break;
            }
    }
    return port < 1 ? kManPort : port;
}

// The port is settled before the base is constructed, so the base never sees a value below 1.
CKestaMiscIpToolsPage::CKestaMiscIpToolsPage(const char* name, int port)
    : CKestaManIpToolsPage(name, regMiscIpPort(port))
{
}

int CKestaMiscIpToolsPage::onCreatePrepare()
{
    // The base prepares first; the dial-up settings are adjusted next, and the extension hook runs
    // last and can build on both.
    CKestaManIpToolsPage::onCreatePrepare();
    if (isBToothDialUp())
        KestaBTHUI_IPTools_applyPairToDialUpSetting(m_iPortID);
    onCreatePrepare_ext1();
    return 0;
}

// The misc page's setup tab serves whatever setup id it is asked for.
CKestaIpTools_Base* CKestaMiscIpToolsPage::allocSetupUI(int, int)
{
    return new CKestaMiscIpTools_Setup("Setup", m_iPortID);
}

CKestaIpTools_Base* CKestaMiscIpToolsPage::allocStatusUI(int id, int arg)
{
    return CKestaManIpToolsPage::allocStatusUI(id, arg);
}

int CKestaMiscIpToolsPage::connectNetPrep(int port)
{
    // Connecting and disconnecting both clear the redial flag, and only for port 1004.
    if (port == 1004)
        KestaBTHUI_IPTools_clearBthReDialFlag();
    return 0;
}

int CKestaMiscIpToolsPage::disconnectNetPrep(int port)
{
    if (port == 1004)
        KestaBTHUI_IPTools_clearBthReDialFlag();
    return 0;
}
