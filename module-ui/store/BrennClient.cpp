#include "module-ui/store/BrennClient.h"

#include "client/KestaNetClient.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

char CBrennClient::szBrennPortName[128] = {};

CBrennClient::CBrennClient()
{
    std::snprintf(m_szLastConfig, sizeof m_szLastConfig, "%s", "Last configuration");
}

CBrennClient::~CBrennClient() = default;

char* CBrennClient::getPtr_ProfName(int port, int type)
{
    if (type == TYPE_LASTCONFIG)
        return m_szLastConfig;
    int base = 0;
#define BRENN_PORT_NAME(id, slot)
#define BRENN_PROFNAME_SLOTS(id, first, last)              \
    if (port == (id) && type >= (first) && type <= (last)) \
        return m_szProfNames[base + type - (first)];       \
    base += (last) - (first) + 1;
#include "module-ui/store/BrennClient.def"
#undef BRENN_PORT_NAME
#undef BRENN_PROFNAME_SLOTS
    return CKestaClient::getPtr_ProfName(port, type);
}

const char* CBrennClient::getPortName(int port)
{
    const char* text = CKestaClient::getPortName(port);
#define BRENN_PORT_NAME(id, slot) \
    if (!text && port == (id))    \
        text = slot;
#define BRENN_PROFNAME_SLOTS(id, first, last)
#include "module-ui/store/BrennClient.def"
#undef BRENN_PORT_NAME
#undef BRENN_PROFNAME_SLOTS
    if (!text)
        return nullptr;
    std::snprintf(szBrennPortName, sizeof szBrennPortName, "%s", text);
    return szBrennPortName;
}

int CBrennClient::getPortStatusStr(int port, char* text)
{
    return CKestaClient::getPortStatusStr(port, text);
}

CKestaStoreManager* CBrennClient::allocStoreManager()
{
    return new CBrennStoreManager_base();
}

int CBrennClient::onInitNetOBJs()
{
    CKestaClient::onInitNetOBJs();
    addNetClient(PORT_ATM, 0);
    return 0;
}

CKestaNetClient* CBrennClient::allocNetClientOBJ(int port)
{
    return port == PORT_ATM ? new CKestaNetClient(port) : CKestaClient::allocNetClientOBJ(port);
}
