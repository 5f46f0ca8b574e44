#include "apps/storage/KestaCGIStorage_2g5_sdh.h"

#include "module-ui/store/BrennStoreManager_base.h"

CKestaStoreManager* CKestaCGIStorage_2g5_sdh::allocStoreManager()
{
    return new CBrennStoreManager_base;
}
