/*
 * Overrides one factory hook so the client works with the module's store manager.
 */
#include "module-ui/neighbours/BrennClient.h"

#include "module-ui/store/BrennStoreManager_base.h"

CKestaStoreManager* CBrennClient::allocStoreManager()
{
    return new CBrennStoreManager_base();
}
