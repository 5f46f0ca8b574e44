// Stock store hooks of the features that bring none of their own yet: they
// register nothing and make no object. A feature that comes takes its row out
// of this expansion and defines its three hooks with its records.
#include "store/KestaStoreManager.h"

#define KESTA_STORE_FEATURE(Name)                                      \
    int CKestaStoreManager::initStoreStrMAP_##Name()                   \
    {                                                                  \
        return 0;                                                      \
    }                                                                  \
    int CKestaStoreManager::initStoreSearch_##Name()                   \
    {                                                                  \
        return 0;                                                      \
    }                                                                  \
    CStoreOBJ_base* CKestaStoreManager::allocStoreOBJ_##Name(int, int) \
    {                                                                  \
        return nullptr;                                                \
    }
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
