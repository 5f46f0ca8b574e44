// The flavour of storage for the 2.5 Gbit/s test module: the module's store
// manager with the stored IP test results in its lists, and everything else
// as the base does.
#pragma once

#include "apps/storage/KestaCGIStorage.h"

class CKestaCGIStorage_2g5_sdh : public CKestaCGIStorage {
public:
    // A new module store manager that also lists StorageSearch.def.
    CKestaStoreManager* allocStoreManager() override;
};
