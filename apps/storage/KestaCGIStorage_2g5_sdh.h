// The flavour of storage for the 2.5 Gbit/s test module: the module's store
// manager, and everything else as the base does.
#pragma once

#include "apps/storage/KestaCGIStorage.h"

class CKestaCGIStorage_2g5_sdh : public CKestaCGIStorage {
public:
    // A new CBrennStoreManager_base.
    CKestaStoreManager* allocStoreManager() override;
};
