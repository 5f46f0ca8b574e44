// The dial-up status tab.
#include "platform-ui/iptools/KestaDialUpNet_Status.h"

#include "client/KestaNetClient.h"
#include "store/iptools/IpBlocks.h"

namespace {

// Another mode's block has other fields at these offsets: none then.
const stIPC_DialUp_result* statusOf(CKestaNetClient* net)
{
    if (!net || !net->isInDialUpMode())
        return nullptr;
    return static_cast<const stIPC_DialUp_result*>(net->getNetResultPtr(nullptr));
}

}  // namespace

// The base constructor has to set m_pNetClient before statusOf reads it. The pointer is const, so
// the mode is tested just once, here: a tab built outside dial-up mode keeps a null block for
// life.
CKestaDialUpNet_Status::CKestaDialUpNet_Status(const char* name, int port)
    : CKestaNetConn_Base(name, port), m_pStatus(statusOf(m_pNetClient))
{
}

int CKestaDialUpNet_Status::onCreateChild()
{
    if (createRows(KESTA_NETCONN_DIALUP, 0, 0, 0) != 0)
        return -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaDialUpNet_Status::onInitChild()
{
    // Without a block the rows stay as createRows left them.
    if (m_pStatus)
        fillValues(KESTA_NETCONN_DIALUP, m_pStatus->data(), 4);
    return 0;
}

int CKestaDialUpNet_Status::onMaintain(int)
{
    onInitChild();
    return 0;
}
