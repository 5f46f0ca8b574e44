// The test module's store manager, in ostrum and in storage: the module
// name and string-table prefix, the module's store types after the
// platform's, the module's search types in place of the platform's, and
// the store objects of the module's HTML reports.
#pragma once

#include "store/KestaStoreManager.h"

class CBrennStoreManager_base : public CKestaStoreManager {
public:
    CBrennStoreManager_base();
    ~CBrennStoreManager_base() override;

    // g_szSDH_appmodule; nothing for null. 0.
    int getAppModName(char* out) override;
    // The HTML reports of port 0 (types 32001 to 32006); every other pair
    // is the platform's.
    CStoreOBJ_base* allocStoreOBJ(int port, int type) override;
    // "ostrum" under the module name "2g5", else "brenn"; nothing for null. 0.
    int getStrTablePref(char* out) override;
    // A new CBrennUnitOptions, owned by the caller.
    CKestaUnitOptions* allocOptionOBJ() override;
    // The platform's registrations, then the module's (BrennStoreTypes.def);
    // a refused one is passed over. 0.
    int initStoreStrMAP() override;
    // Under the module name "2g5" only the module's search types
    // (BrennStoreSearch.def); none under any other. 0.
    int initStoreSearch() override;
};
