/*
 * Ties a page to one port. The constructor looks up the port's network and capture clients and
 * keeps raw pointers into the capture client's setup and result records; without a capture client
 * those pointers stay null. When the saving asks for a record, the page passes the matching
 * pointer and its own port to kestaPCapRecord, which gives the answer.
 */
#include "platform-ui/pcap/KestaPCapPage.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "platform-ui/pcap/KestaPCapTabs.h"
#include "store/features/KestaPcapRecords.h"

#include <cstdio>

// Null both when the port has no client and when its client is of another type.
CKestaNetTestClient_netpcap* CKestaPCapPage::captureClientOf(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    return net ? dynamic_cast<CKestaNetTestClient_netpcap*>(net->getClient_netpcap()) : nullptr;
}

CKestaPCapPage::CKestaPCapPage(const char* caption, int tabs, const _QUORCTRL_TABCONTROLITEM* items, int port)
    : CMainPage(caption, tabs, items), m_iPort(port)
{
    m_pNetClient = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    m_pCapture = captureClientOf(port);
    if (m_pCapture) {
        m_pSetup = static_cast<unsigned char*>(m_pCapture->getMeasSetupPtr());
        m_pResult = static_cast<unsigned char*>(m_pCapture->getMeasResultPtr());
    }
}

int CKestaPCapPage::resultInfo(bool saveable, const char* title, char* name, int* port, int* type, size_t size) const
{
    if (!saveable)
        return -1;
    // Each output may be null. The size bounds the name alone; a longer title is cut and still
    // terminated.
    if (name)
        std::snprintf(name, size, "%s", title);
    if (port)
        *port = m_iPort;
    if (type)
        *type = KESTA_PCAP_RESULT_TYPE;
    return 0;
}

int CKestaPCapPage::getMeasSetup(int port, int type, void** data, int* size, int* flag)
{
    return kestaPCapRecord(m_iPort, port, type, m_pSetup, KESTA_PCAP_SETUP_SIZE, data, size, flag);
}

int CKestaPCapPage::getMeasResult(int port, int type, void** data, int* size, int* flag)
{
    return kestaPCapRecord(m_iPort, port, type, m_pResult, KESTA_PCAP_STATUS_SIZE, data, size, flag);
}
