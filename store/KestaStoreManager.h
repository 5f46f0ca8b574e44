// The platform's store manager: it registers the platform's store ports and
// types (and lets each feature register its own), makes store objects by
// (port, type) with the feature hooks asked first, keeps the search types by
// which the stored-files lists of all profiles, results or screen captures
// are gathered, and switches the string table and the font heights to
// another language.
//
// Everything runs on the user-interface thread; a language switch is made
// while no page draws.
#pragma once

#include "store/StoreListUnit.h"
#include "store/StoreManager_base.h"

#include <cstdint>

class CKestaUnitOptions;
struct _LOGFONT;

// Kinds of search types; the query kind 101 stands for all of them.
#define KESTA_SEARCH_PROFILE 1
#define KESTA_SEARCH_RESULT 2
#define KESTA_SEARCH_SCRCAP 3
#define KESTA_SEARCH_ALL 101

struct stSearchType {
    int32_t kind;
    int32_t port;
    int32_t type;
};

// Room for the module name and the string-table prefix.
#define KESTA_MODNAME_SIZE 64

class CKestaStoreManager : public CStoreManager_base {
public:
    // Language "en", no search types.
    CKestaStoreManager();
    ~CKestaStoreManager() override;

    // Seeds the C random generator, then the preparation, registration and
    // search hooks in that order; 0.
    int initManager() override;
    // Copies the string table and font heights of the language module of lang
    // ("en" for null or empty; 2 or 3 lower-case letters) over the program's,
    // logging at level. 0, and the code becomes current and is copied back
    // into lang when given; -1 changing nothing: 1 a refused code, 21 no
    // module, 31 and 32 no block or size in it, 33 another size, 41 and 42 no
    // font number or heights, 43 another font number.
    int switchStrTable(int level, char* lang) override;
    // "kesta" (KESTA_MODNAME_SIZE bytes); 0.
    int getAppModName(char* out) override;
    // "<root>/usr/local/<module>/share/res" (256 bytes); 0.
    int getAppResPath(char* out) override;
    // The feature hooks first, then the platform's table; null for any other pair.
    CStoreOBJ_base* allocStoreOBJ(int port, int type) override;
    // The module name (KESTA_MODNAME_SIZE bytes); 0.
    virtual int getStrTablePref(char* out);
    // A new unit identity, owned by the caller.
    virtual CKestaUnitOptions* allocOptionOBJ();
    // 1 when a search type of any kind has the pair.
    virtual int isWithSearchType(int port, int type);
    virtual int initStorePrepare();
    // The platform's ports and types, then the features' registration hooks.
    virtual int initStoreStrMAP();
    // The platform's search types, then the features' search hooks.
    virtual int initStoreSearch();
    // The feature hooks; each feature's own definitions replace the stock
    // ones, which register nothing and make no object.
#define KESTA_STORE_FEATURE(Name)         \
    virtual int initStoreStrMAP_##Name(); \
    virtual int initStoreSearch_##Name(); \
    virtual CStoreOBJ_base* allocStoreOBJ_##Name(int port, int type);
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE

    const char* getLangAbbr() const
    {
        return m_szLangAbbr;
    }

    // Appends a search type; -1 for a negative kind or port, a type below 1,
    // a (port, type) pair already there under any kind, or no memory.
    int addSearchType(int kind, int port, int type);
    // A new array (the caller frees it) of the search types of one kind, or
    // of all with 101, in order; null and 0 when none match. 0, or -1 without
    // outputs or memory.
    int storeSearch_ListTypes(int kind, stSearchType** out, int* count);
    // The stored names of every search type of the kind (or all with 101) in
    // one new array (the caller frees it): types in order, each type's names
    // in folder order, defaults included, each unit's flag_add1 the kind of
    // its search type. A type without a store object, or whose names do not
    // fit in memory, is passed over. 0, or -1 without outputs.
    int storeSearch_ListUnits(int kind, qostore_list_unit** out, int* count);

    // Set by the platform frame once the kit's graphics and the current
    // language's fonts are up, with its user-interface font as the report
    // font; the report helpers start the graphics themselves otherwise.
    static int32_t g_bMiniGUIInit;
    static struct _LOGFONT* g_pMiniGUIFont;

private:
    char m_szLangAbbr[32];
    int32_t m_iSearchTypeCount = 0;
    stSearchType* m_pSearchTypes = nullptr;
};
