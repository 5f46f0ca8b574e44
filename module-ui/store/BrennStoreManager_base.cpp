#include "module-ui/store/BrennStoreManager_base.h"

#include "module-ui/store/SdhAppModule.h"
#include "module-ui/store/SdhStoreClasses.h"
#include "store/BrennUnitOptions.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

bool is2g5()
{
    return std::strcmp(g_szSDH_appmodule, "2g5") == 0;
}

}  // namespace

CBrennStoreManager_base::CBrennStoreManager_base() = default;
CBrennStoreManager_base::~CBrennStoreManager_base() = default;

int CBrennStoreManager_base::getAppModName(char* out)
{
    if (out)
        std::snprintf(out, KESTA_MODNAME_SIZE, "%s", g_szSDH_appmodule);
    return 0;
}

CStoreOBJ_base* CBrennStoreManager_base::allocStoreOBJ(int port, int type)
{
#define SDH_HTML_RESULT(Class, Type, Path) \
    if (port == 0 && type == (Type))       \
        return new Class(0);
#include "module-ui/store/SdhHtmlResults.def"
#undef SDH_HTML_RESULT
    return CKestaStoreManager::allocStoreOBJ(port, type);
}

int CBrennStoreManager_base::getStrTablePref(char* out)
{
    if (out)
        std::strcpy(out, is2g5() ? "ostrum" : "brenn");
    return 0;
}

CKestaUnitOptions* CBrennStoreManager_base::allocOptionOBJ()
{
    return new CBrennUnitOptions;
}

int CBrennStoreManager_base::initStoreStrMAP()
{
    CKestaStoreManager::initStoreStrMAP();
#define BRENN_STORE_TYPE(Id, Key, Title) registerTypeMAP(Id, Key, Title);
#include "module-ui/store/BrennStoreTypes.def"
#undef BRENN_STORE_TYPE
    return 0;
}

int CBrennStoreManager_base::initStoreSearch()
{
    if (!is2g5())
        return 0;
#define BRENN_STORE_SEARCH(Kind, Port, Type) addSearchType(Kind, Port, Type);
#include "module-ui/store/BrennStoreSearch.def"
#undef BRENN_STORE_SEARCH
    return 0;
}
