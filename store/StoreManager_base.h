// Root of the store managers: the process-wide tables of store ports and
// store types, the object factory hook and the server side of the store
// service (StoreService.cpp).
//
// The tables are filled at start-up on the user-interface thread and only
// read afterwards; nothing locks them.
#pragma once

#include "store/StoreServiceRecords.h"

#include <cstdint>

class CStoreOBJ_base;

struct _qostore_strmapunit {
    int32_t id;       // at least 1
    char key[64];     // used in paths, XML attributes and program options
    char title[128];  // display title, may be empty
};

// Index of the first entry with the id or key, -1 when none (a null table,
// a count below 1, an id below 1 and a null or empty key never match).
int _strmap_findbyid(const _qostore_strmapunit* table, int count, int id);
int _strmap_findbystr(const _qostore_strmapunit* table, int count, const char* key);
// Appends an entry, the key cut to 63 and the title to 127 characters;
// 0, or -1 leaving the table as it was (id below 1, no key, id or key taken).
int _strmap_appendmap(_qostore_strmapunit** table, int32_t* count, int id, const char* key, const char* title);

extern _qostore_strmapunit* g_pMAPPort2Str;
extern int32_t g_iMAPPort2Str_size;
extern _qostore_strmapunit* g_pMAPType2Str;
extern int32_t g_iMAPType2Str_size;

class CStoreManager_base;
// The live manager: set by its construction, cleared by its destruction.
extern CStoreManager_base* g_pQOStoreManager;

class CStoreManager_base {
public:
    // Seeds the C random generator from the clock and becomes the live manager.
    CStoreManager_base();
    virtual ~CStoreManager_base();
    CStoreManager_base(const CStoreManager_base&) = delete;
    CStoreManager_base& operator=(const CStoreManager_base&) = delete;

    virtual int initManager();
    virtual int switchStrTable(int language, char* name);
    virtual int switchFonts(int language, char* name);
    virtual int getAppModName(char* out);
    virtual int getAppResPath(char* out);
    // A new store object for the pair, owned by the caller; null when none.
    virtual CStoreOBJ_base* allocStoreOBJ(int portId, int typeId);

    static int registerPortMAP(int id, const char* key, const char* title);
    static int registerTypeMAP(int id, const char* key, const char* title);
    // 0 for an unknown key; an empty text (never null) for an unknown id.
    static int portStr2portID(const char* key);
    static int typeStr2typeID(const char* key);
    static const char* portID2portStr(int id);
    static const char* portID2portTitle(int id);
    static const char* typeID2typeStr(int id);
    static const char* typeID2typeTitle(int id);
    static void resetStoreStrMAP();

    // Store service, server side: serves one request read from a connected
    // stream socket; 0 when a request was read (whatever its handler did),
    // -1 when none could be. level is the log level to use (-1: silent).
    // Nothing here accepts connections: whoever accepts one hands it in and
    // closes it after the call, so that a client waiting for a status that
    // is not sent sees the connection end.
    int execStoreService(int level, int socket);
    // The handlers; each answers its request and returns 0 or -1.
#define STORE_REQUEST(Code, Name, ArgumentBytes, StatusBytes) \
    int execReq##Name(int level, int socket, const stIPC_store_request& request);
#include "store/StoreRequests.def"
#undef STORE_REQUEST
};
