// The base of the port set-up tabs.
#include "platform-ui/iptools/KestaIpTools_PortSetup.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"

namespace {

// Looks up a port's network client and profile once, at construction, for the derived tabs to
// share; without a root client both pointers stay null.
CKestaNetClient* netClientOf(int port)
{
    return g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
}

}  // namespace

CKestaIpTools_PortSetup::CKestaIpTools_PortSetup(const char* name, int portId)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(portId),
      m_pNetClient(netClientOf(portId)), m_pProfile(m_pNetClient ? m_pNetClient->getStoreOBJ_NetSetup() : nullptr)
{
}
