// CBrennClient: the root client of ostrum with the module's ports: it names
// the line ports and the ATM port, keeps the last-used profile names of the
// module's ports and the last configuration's name, adds the ATM port's
// network client unopened and makes the module's store manager. Its rows
// are BrennClient.def. User-interface thread only: getPortName answers in
// one shared buffer.
#pragma once

#include "client/KestaClient.h"

// The number of the module's own profile-name slots.
inline constexpr int kBrennProfNameSlots = [] {
    int n = 0;
#define BRENN_PORT_NAME(port, slot)
#define BRENN_PROFNAME_SLOTS(port, first, last) n += (last) - (first) + 1;
#include "module-ui/store/BrennClient.def"
#undef BRENN_PORT_NAME
#undef BRENN_PROFNAME_SLOTS
    return n;
}();

class CBrennClient : public CKestaClient {
public:
    static constexpr int NAME_SIZE = 64;
    static constexpr int TYPE_LASTCONFIG = 30000;
    static constexpr int PORT_ATM = 401;

    CBrennClient();
    ~CBrennClient() override;

    // A slot of the module's table, the last configuration's for 30000 on
    // any port, else the platform's (may be null).
    char* getPtr_ProfName(int port, int type) override;
    // The platform's name, else the module's; in szBrennPortName, null for
    // a port neither knows.
    const char* getPortName(int port) override;
    int getPortStatusStr(int port, char* text) override;
    // A new CBrennStoreManager_base.
    CKestaStoreManager* allocStoreManager() override;
    // The platform's hook, then the ATM port's client, unopened. 0.
    int onInitNetOBJs() override;
    // A plain network client for the ATM port, else the platform's.
    CKestaNetClient* allocNetClientOBJ(int port) override;

    static char szBrennPortName[128];

private:
    char m_szProfNames[kBrennProfNameSlots][NAME_SIZE] = {};
    char m_szLastConfig[NAME_SIZE] = {};
};
