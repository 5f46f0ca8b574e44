/*
 * Builds a storage operations object whose manager hands out test store objects for three port and
 * type pairs and leaves the other pairs to its base class. An allocator sets the module name and
 * returns the object, which in turn creates the manager that makes store objects on request. A
 * test steps into a BERT change through one global callback; it stays set after a run, so the test
 * that set it has to clear it.
 */
#include "apps/storage/tests/support/StorageTestManager.h"

#include "apps/storage/KestaCGIStorage_2g5_sdh.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "module-ui/store/SdhStoreClasses.h"
#include "store/KestaSampleStores.h"
#include "store/KestaSettingStores.h"

#include <cstring>

namespace storagetest {

std::function<void(const char* name)> g_onBertChange;

namespace {

class CRacingBert : public CSdhResult_BertHtml {
public:
    CRacingBert() : CSdhResult_BertHtml(0) {}
    int onDeleteBegin(const char* name) override { return race(name); }
    int onRenameBegin(const char* oldName, const char*) override { return race(oldName); }

private:
    // For a rename this is the old name. The result is 0 with or without a callback.
    static int race(const char* name)
    {
        if (g_onBertChange)
            g_onBertChange(name);
        return 0;
    }
};

class CLockedDefault : public CKestaProfile_KestaProfs {
public:
    int onStoreEV_listed() override
    {
        CKestaProfile_KestaProfs::onStoreEV_listed();
        // The built-in entry again, now with its lock flag set.
        onAddListUnit(nullptr, 1, 1, 0, 0, 0);
        return 0;
    }
};

class CTestManager : public CBrennStoreManager_base {
public:
    int initStoreSearch() override
    {
        CBrennStoreManager_base::initStoreSearch();
        addSearchType(2, 0, 12001);
        addSearchType(1, 0, 10001);
        return 0;
    }
    CStoreOBJ_base* allocStoreOBJ(int port, int type) override
    {
        if (port == 0 && type == 12001)
            return new CKestaResult_XmlSample;
        if (port == 0 && type == 10020)
            return new CLockedDefault;
        if (port == 0 && type == 32001)
            return new CRacingBert;
        // Also serves (0, 10001), which is listed as a search type above but has no class of its
        // own here.
        return CBrennStoreManager_base::allocStoreOBJ(port, type);
    }
};

class CTestStorage : public CKestaCGIStorage_2g5_sdh {
public:
    CKestaStoreManager* allocStoreManager() override { return new CTestManager; }
};

}  // namespace

CKestaCGIStorage* allocTestStorage(int, char**)
{
    // The name is global to the process and stays set after the object is gone.
    std::strcpy(g_szSDH_appmodule, "2g5");
    return new CTestStorage;
}

CKestaCGIStorage* allocBareStorage(int, char**)
{
    std::strcpy(g_szSDH_appmodule, "2g5");
    return new CKestaCGIStorage;
}

}  // namespace storagetest
