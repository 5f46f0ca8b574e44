#include "apps/storage/KestaCGIStorage_2g5_sdh.h"

#include "module-ui/store/BrennStoreManager_base.h"

namespace {

class CStorageStoreManager : public CBrennStoreManager_base {
public:
    int initStoreSearch() override
    {
        CBrennStoreManager_base::initStoreSearch();
#define STORAGE_SEARCH(Kind, Port, Type) addSearchType(Kind, Port, Type);
#include "apps/storage/StorageSearch.def"
#undef STORAGE_SEARCH
        return 0;
    }
};

}  // namespace

CKestaStoreManager* CKestaCGIStorage_2g5_sdh::allocStoreManager()
{
    return new CStorageStoreManager;
}
