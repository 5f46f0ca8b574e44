#include "store/StoreManager_base.h"

#include "base/qoproc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

_qostore_strmapunit* g_pMAPPort2Str = nullptr;
int32_t g_iMAPPort2Str_size = 0;
_qostore_strmapunit* g_pMAPType2Str = nullptr;
int32_t g_iMAPType2Str_size = 0;
CStoreManager_base* g_pQOStoreManager = nullptr;

namespace {

constexpr size_t kKeySize = sizeof(_qostore_strmapunit::key);

const char* keyOf(const _qostore_strmapunit* table, int count, int id)
{
    const int i = _strmap_findbyid(table, count, id);
    return i < 0 ? "" : table[i].key;
}

const char* titleOf(const _qostore_strmapunit* table, int count, int id)
{
    const int i = _strmap_findbyid(table, count, id);
    return i < 0 ? "" : table[i].title;
}

int idOf(const _qostore_strmapunit* table, int count, const char* key)
{
    const int i = _strmap_findbystr(table, count, key);
    return i < 0 ? 0 : table[i].id;
}

}  // namespace

int _strmap_findbyid(const _qostore_strmapunit* table, int count, int id)
{
    if (!table || count < 1 || id < 1)
        return -1;
    for (int i = 0; i < count; ++i)
        if (table[i].id == id)
            return i;
    return -1;
}

int _strmap_findbystr(const _qostore_strmapunit* table, int count, const char* key)
{
    if (!table || count < 1 || !key || !*key)
        return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i].key, key) == 0)
            return i;
    return -1;
}

int _strmap_appendmap(_qostore_strmapunit** table, int32_t* count, int id, const char* key, const char* title)
{
    if (!table || !count || id < 1 || !key || !*key)
        return -1;
    // Duplicates are judged on the key as it will be kept.
    char kept[kKeySize];
    std::snprintf(kept, sizeof kept, "%s", key);
    if (_strmap_findbyid(*table, *count, id) >= 0 || _strmap_findbystr(*table, *count, kept) >= 0)
        return -1;
    void* grown = std::realloc(*table, static_cast<size_t>(*count + 1) * sizeof(_qostore_strmapunit));
    if (!grown)
        return -1;
    *table = static_cast<_qostore_strmapunit*>(grown);
    _qostore_strmapunit& unit = (*table)[*count];
    std::memset(&unit, 0, sizeof unit);
    unit.id = id;
    std::memcpy(unit.key, kept, sizeof unit.key);
    if (title)
        std::snprintf(unit.title, sizeof unit.title, "%s", title);
    ++*count;
    return 0;
}

CStoreManager_base::CStoreManager_base()
{
    qo_timeval now;
    qo_get_clock(&now);
    std::srand(static_cast<unsigned>(now.tv_sec) ^ static_cast<unsigned>(now.tv_usec));
    g_pQOStoreManager = this;
}

CStoreManager_base::~CStoreManager_base()
{
    // A newer manager stays live when an older one goes.
    if (g_pQOStoreManager == this)
        g_pQOStoreManager = nullptr;
}

int CStoreManager_base::initManager()
{
    return 0;
}

int CStoreManager_base::switchStrTable(int, char*)
{
    return -1;
}

int CStoreManager_base::switchFonts(int, char*)
{
    return -1;
}

int CStoreManager_base::getAppModName(char* out)
{
    if (out)
        std::strcpy(out, "base");
    return -1;
}

int CStoreManager_base::getAppResPath(char* out)
{
    if (out)
        std::strcpy(out, "/usr/local/share/res");
    return -1;
}

CStoreOBJ_base* CStoreManager_base::allocStoreOBJ(int, int)
{
    return nullptr;
}

int CStoreManager_base::registerPortMAP(int id, const char* key, const char* title)
{
    return _strmap_appendmap(&g_pMAPPort2Str, &g_iMAPPort2Str_size, id, key, title);
}

int CStoreManager_base::registerTypeMAP(int id, const char* key, const char* title)
{
    return _strmap_appendmap(&g_pMAPType2Str, &g_iMAPType2Str_size, id, key, title);
}

int CStoreManager_base::portStr2portID(const char* key)
{
    return idOf(g_pMAPPort2Str, g_iMAPPort2Str_size, key);
}

int CStoreManager_base::typeStr2typeID(const char* key)
{
    return idOf(g_pMAPType2Str, g_iMAPType2Str_size, key);
}

const char* CStoreManager_base::portID2portStr(int id)
{
    return keyOf(g_pMAPPort2Str, g_iMAPPort2Str_size, id);
}

const char* CStoreManager_base::portID2portTitle(int id)
{
    return titleOf(g_pMAPPort2Str, g_iMAPPort2Str_size, id);
}

const char* CStoreManager_base::typeID2typeStr(int id)
{
    return keyOf(g_pMAPType2Str, g_iMAPType2Str_size, id);
}

const char* CStoreManager_base::typeID2typeTitle(int id)
{
    return titleOf(g_pMAPType2Str, g_iMAPType2Str_size, id);
}

void CStoreManager_base::resetStoreStrMAP()
{
    std::free(g_pMAPPort2Str);
    std::free(g_pMAPType2Str);
    g_pMAPPort2Str = nullptr;
    g_pMAPType2Str = nullptr;
    g_iMAPPort2Str_size = 0;
    g_iMAPType2Str_size = 0;
}
