#include "store/KestaStoreManager.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreNames.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

int32_t CKestaStoreManager::g_bMiniGUIInit = 0;
struct _LOGFONT* CKestaStoreManager::g_pMiniGUIFont = nullptr;

// The platform's own table (KestaStoreFactory.cpp).
CStoreOBJ_base* kesta_alloc_platform_storeobj(int port, int type);

CKestaStoreManager::CKestaStoreManager()
{
    std::strcpy(m_szLangAbbr, "en");
}

CKestaStoreManager::~CKestaStoreManager()
{
    std::free(m_pSearchTypes);
}

int CKestaStoreManager::initManager()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    initStorePrepare();
    initStoreStrMAP();
    initStoreSearch();
    return 0;
}

int CKestaStoreManager::getAppModName(char* out)
{
    if (out)
        std::snprintf(out, KESTA_MODNAME_SIZE, "%s", "kesta");
    return 0;
}

int CKestaStoreManager::getAppResPath(char* out)
{
    if (!out)
        return 0;
    char name[KESTA_MODNAME_SIZE] = "";
    getAppModName(name);
    const std::string path =
        std::string(kesta_fakeroot) + "/usr/local/" + (name[0] ? std::string(name) + "/" : "") + "share/res";
    qostore_copy(out, 256, path.c_str());
    return 0;
}

CStoreOBJ_base* CKestaStoreManager::allocStoreOBJ(int port, int type)
{
#define KESTA_STORE_FEATURE(Name)                                        \
    if (CStoreOBJ_base* obj = allocStoreOBJ_##Name(port, type)) {        \
        quorlog(2, "%s store object(%p) allocated!", #Name, (void*)obj); \
        return obj;                                                      \
    }
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
    return kesta_alloc_platform_storeobj(port, type);
}

int CKestaStoreManager::getStrTablePref(char* out)
{
    return getAppModName(out);
}

CKestaUnitOptions* CKestaStoreManager::allocOptionOBJ()
{
    return new CKestaUnitOptions;
}

int CKestaStoreManager::isWithSearchType(int port, int type)
{
    for (int i = 0; i < m_iSearchTypeCount; ++i)
        if (m_pSearchTypes[i].port == port && m_pSearchTypes[i].type == type)
            return 1;
    return 0;
}

int CKestaStoreManager::initStorePrepare()
{
    return 0;
}

int CKestaStoreManager::initStoreStrMAP()
{
    // A refused registration (an id or key taken) keeps the first one.
#define KESTA_STORE_PORT(Id, Key, Title) registerPortMAP(Id, Key, Title);
#define KESTA_STORE_TYPE(Id, Key, Title) registerTypeMAP(Id, Key, Title);
#include "store/KestaStoreIds.def"
#undef KESTA_STORE_PORT
#undef KESTA_STORE_TYPE
#define KESTA_STORE_FEATURE(Name) initStoreStrMAP_##Name();
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
    return 0;
}

int CKestaStoreManager::initStoreSearch()
{
#define KESTA_STORE_SEARCH(Kind, Port, Type) addSearchType(Kind, Port, Type);
#include "store/KestaStoreSearch.def"
#undef KESTA_STORE_SEARCH
#define KESTA_STORE_FEATURE(Name) initStoreSearch_##Name();
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
    return 0;
}

int CKestaStoreManager::addSearchType(int kind, int port, int type)
{
    if (kind < 0 || port < 0 || type < 1 || isWithSearchType(port, type))
        return -1;
    void* grown = std::realloc(m_pSearchTypes, (static_cast<size_t>(m_iSearchTypeCount) + 1) * sizeof(stSearchType));
    if (!grown)
        return -1;
    m_pSearchTypes = static_cast<stSearchType*>(grown);
    m_pSearchTypes[m_iSearchTypeCount++] = stSearchType{kind, port, type};
    return 0;
}

namespace {

bool kindMatches(int query, int kind)
{
    return query == KESTA_SEARCH_ALL || query == kind;
}

}  // namespace

int CKestaStoreManager::storeSearch_ListTypes(int kind, stSearchType** out, int* count)
{
    if (!out || !count)
        return -1;
    *out = nullptr;
    *count = 0;
    int n = 0;
    for (int i = 0; i < m_iSearchTypeCount; ++i)
        n += kindMatches(kind, m_pSearchTypes[i].kind);
    if (n == 0)
        return 0;
    auto* types = static_cast<stSearchType*>(std::malloc(static_cast<size_t>(n) * sizeof(stSearchType)));
    if (!types)
        return -1;
    n = 0;
    for (int i = 0; i < m_iSearchTypeCount; ++i)
        if (kindMatches(kind, m_pSearchTypes[i].kind))
            types[n++] = m_pSearchTypes[i];
    *out = types;
    *count = n;
    return 0;
}

int CKestaStoreManager::storeSearch_ListUnits(int kind, qostore_list_unit** out, int* count)
{
    if (!out || !count)
        return -1;
    qostore_list_unit* units = nullptr;
    int n = 0;
    for (int i = 0; i < m_iSearchTypeCount; ++i) {
        const stSearchType entry = m_pSearchTypes[i];
        if (!kindMatches(kind, entry.kind))
            continue;
        CStoreOBJ_base* obj = allocStoreOBJ(entry.port, entry.type);
        if (!obj)
            continue;
        obj->listStore();
        const int listed = obj->getListSize();
        void* grown = listed > 0 ? std::realloc(units, (static_cast<size_t>(n) + listed) * sizeof *units) : nullptr;
        if (grown) {
            units = static_cast<qostore_list_unit*>(grown);
            for (int j = 0; j < listed; ++j) {
                obj->getListUnit(j, &units[n]);
                units[n++].flag_add1 = entry.kind;
            }
        }
        obj->cleanup();
        delete obj;
    }
    *out = units;
    *count = n;
    return 0;
}
