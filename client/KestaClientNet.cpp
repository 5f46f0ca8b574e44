// CKestaClient: the list of per-port network clients.
#include "client/KestaClient.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"

#include <cstring>

CKestaNetClient* CKestaClient::allocNetClientOBJ(int port)
{
    if (CKestaNetClient* client = allocNetClientOBJ_ext1(port))
        return client;
    if (CKestaNetClient* client = allocNetClientOBJ_bluetooth(port))
        return client;
    if (CKestaNetClient* client = allocNetClientOBJ_wifi(port))
        return client;
    return port == 1002 ? new CKestaNetClient(port) : nullptr;
}

int CKestaClient::addNetClient(int port, int open)
{
    quorlog(KESTAAPPS_DBGLEVEL, "start(port=%d, open=%d) ...", port, open);
    delNetClient(port, 0, 0);
    int ret = 0;
    CKestaNetClient* client = port < 1 ? nullptr : allocNetClientOBJ(port);
    if (port < 1) {
        ret = 11;
    } else if (!client) {
        ret = 21;
    } else {
        client->initOBJ(nullptr);
        clientlist_add_tail(OBJ2List(client), &m_stNetList);
        if (open)
            client->netOpen();
    }
    if (ret != 0)
        quorlog(0, "add net client object fail!(port=%d, ret=%d)", port, ret);
    quorlog(KESTAAPPS_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CKestaClient::delNetClient(int port, int disconnect, int close)
{
    CKestaNetClient* client = getNetClientOBJ(port);
    if (!client)
        return 0;
    if (close)
        client->netClose(-1);
    else if (disconnect)
        client->netDisconnect(nullptr);
    cleanSubOBJ(&client);
    return 0;
}

CKestaNetClient* CKestaClient::getNetClientOBJ(int port)
{
    for (stClientListLink* l = m_stNetList.pNext; l != &m_stNetList; l = l->pNext) {
        CClientOBJ_base* client = List2OBJ(l, &m_stNetList);
        if (client->getPortID() == port)
            return static_cast<CKestaNetClient*>(client);
    }
    return nullptr;
}

int CKestaClient::isNetConnected(int port)
{
    CKestaNetClient* client = getNetClientOBJ(port);
    return client ? client->isNetConnected() : 0;
}

int CKestaClient::cleanNetOBJs()
{
    return onCleanNetOBJs();
}

int CKestaClient::onCleanNetOBJs()
{
    while (!clientlist_empty(&m_stNetList)) {
        auto* last = static_cast<CKestaNetClient*>(List2OBJ(m_stNetList.pPrev, &m_stNetList));
        const int port = last->getPortID();
        if (getNetClientOBJ(port) == last) {
            delNetClient(port, 0, last->isCloseOnShutDown());
        } else {
            // A second client of a port: the list is not to hold one, but it goes all the same.
            cleanSubOBJ(&last);
        }
    }
    return 0;
}

int CKestaClient::onNetMaintain(int shuttingDown)
{
    if (shuttingDown || !m_bWithNetwork)
        return 0;
    for (stClientListLink* l = m_stNetList.pNext; l != &m_stNetList; l = l->pNext) {
        auto* client = static_cast<CKestaNetClient*>(List2OBJ(l, &m_stNetList));
        if (client->isNeedNetOpen()) {
            client->netOpen();
            break;
        }
        client->netMaintain();
    }
    return 0;
}

int CKestaClient::isWithIPv4Conflict(int* port, stIPC_IPV4_conflict* record)
{
    if (port)
        *port = 0;
    if (record)
        *record = stIPC_IPV4_conflict{};
    for (stClientListLink* l = m_stNetList.pNext; l != &m_stNetList; l = l->pNext) {
        auto* client = static_cast<CKestaNetClient*>(List2OBJ(l, &m_stNetList));
        if (client->isNetOpened() && client->isWithIPv4Conflict(record)) {
            if (port)
                *port = client->getPortID();
            return 1;
        }
    }
    return 0;
}

int CKestaClient::onNetConnectChange(int port, int mode)
{
    const int level = CKestaNetClient::NETCONN_DBGLEVEL;
    onNetConnectChange_bluetooth(level, port, mode);
    onNetConnectChange_wifi(level, port, mode);
    onNetConnectChange_ext1(port, mode);
    return 0;
}
