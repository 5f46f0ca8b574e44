// The platform store manager with the network, IP test and feature records,
// which its own factory does not make yet: for ipc-probe and the client's
// tests.
#pragma once

#include "store/KestaStoreManager.h"

class CProbeStoreManager : public CKestaStoreManager {
public:
    // 10101 and 12100 on a port of 1 or more (the management-port variants
    // on 1002), the rows of ProbeStoreRecords.def, then the platform's table.
    CStoreOBJ_base* allocStoreOBJ(int port, int type) override;
    // g_szModule: "kesta" unless a caller chose another.
    int getAppModName(char* out) override;

    static char g_szModule[KESTA_MODNAME_SIZE];
};
