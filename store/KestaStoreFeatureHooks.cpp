// Stock store hooks of the features that bring none of their own yet: they
// register nothing and make no object. A feature that comes deletes its line
// below and defines its three hooks with its records.
#include "store/KestaStoreManager.h"

#define KESTA_STOCK_STORE_HOOKS(Name)                                  \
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

KESTA_STOCK_STORE_HOOKS(ext1)
KESTA_STOCK_STORE_HOOKS(voip)
KESTA_STOCK_STORE_HOOKS(iptv)
KESTA_STOCK_STORE_HOOKS(wifi)
KESTA_STOCK_STORE_HOOKS(bluetooth)
KESTA_STOCK_STORE_HOOKS(netpcap)
