// Stand-in of the module's client object until its subsystem builds it: the
// platform's root client whose store manager is the module's.
#pragma once

#include "client/KestaClient.h"

class CBrennClient : public CKestaClient {
public:
    CBrennClient() = default;
    // A new CBrennStoreManager_base, owned by the client.
    CKestaStoreManager* allocStoreManager() override;
};
