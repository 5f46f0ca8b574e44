// Log levels of the store's areas, read from the environment by every store
// object's construction; -1 (unset or unknown) keeps an area silent. Atomic,
// since a store-service handler may build objects on another thread.
#pragma once

#include "base/qolog.h"

#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> g_iStoreObjDbgLevel;   // STOREOBJ_DBGLEVEL: load, save, serialise, dump, names
extern std::atomic<int32_t> g_iStoreListDbgLevel;  // STORELIST_DBGLEVEL: list building
extern std::atomic<int32_t> g_iStoreLoadDbgLevel;  // STORELOAD_DBGLEVEL: loading from the store service
extern std::atomic<int32_t> g_iStoreSaveDbgLevel;  // STORESAVE_DBGLEVEL: saving to the store service
extern std::atomic<int32_t> g_iStoreDumpDbgLevel;  // STOREDUMP_DBGLEVEL: report sections of results

void qostore_read_dbglevels();

// storelog(area, above, ...): a line at the area's level plus above, and
// nothing at all while the area is silent.
#define storelog(area, above, ...)                         \
    do {                                                   \
        const int32_t qo_store_lvl_ = (area);              \
        if (qo_store_lvl_ >= 0)                            \
            quorlog(qo_store_lvl_ + (above), __VA_ARGS__); \
    } while (0)
