/*
 * Follows the chain from the root client through the port's net client to its capture client in
 * the constructor and takes the record pointers from the last link, so that a broken chain leaves
 * the rest null.
 */
#include "platform-ui/pcap/KestaPCapResults_base.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "store/features/KestaPcapRecords.h"

CKestaPCapResults_base::CKestaPCapResults_base(const char* name, int port, int count,
                                               const _QUORCTRL_TABCONTROLITEM* items)
    : CTabControl(name, count, items), m_iPort(port)
{
    m_pNetClient = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    // A client of another class casts to null too, and the record pointers then keep their null
    // defaults.
    m_pCapture = m_pNetClient ? dynamic_cast<CKestaNetTestClient_netpcap*>(m_pNetClient->getClient_netpcap()) : nullptr;
    if (m_pCapture) {
        m_pResultOBJ = dynamic_cast<CKestaResult_PCap*>(m_pCapture->getResultOBJ());
        m_pSetup = static_cast<unsigned char*>(m_pCapture->getMeasSetupPtr());
        m_pResult = static_cast<unsigned char*>(m_pCapture->getMeasResultPtr());
    }
}
