// The dial-up port set-up tab.
#include "platform-ui/iptools/KestaDialUpPort_Setup.h"

#include "store/iptools/KestaProfile_NetSetup.h"

CKestaDialUpPort_Setup::CKestaDialUpPort_Setup(const char* name, int portId)
    : CKestaIpTools_PortSetup(name, portId), m_pDialUp(m_pProfile ? m_pProfile->getPtr_DialUp() : nullptr)
{
}

// The blocks are the client's: nothing of its own to free.
CKestaDialUpPort_Setup::~CKestaDialUpPort_Setup() = default;
