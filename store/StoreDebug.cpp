#include "store/StoreDebug.h"

#include <cstdlib>

std::atomic<int32_t> g_iStoreObjDbgLevel = -1;
std::atomic<int32_t> g_iStoreListDbgLevel = -1;
std::atomic<int32_t> g_iStoreLoadDbgLevel = -1;
std::atomic<int32_t> g_iStoreSaveDbgLevel = -1;
std::atomic<int32_t> g_iStoreDumpDbgLevel = -1;

void qostore_read_dbglevels()
{
    g_iStoreObjDbgLevel = quorlog_str2level(std::getenv("STOREOBJ_DBGLEVEL"));
    g_iStoreListDbgLevel = quorlog_str2level(std::getenv("STORELIST_DBGLEVEL"));
    g_iStoreLoadDbgLevel = quorlog_str2level(std::getenv("STORELOAD_DBGLEVEL"));
    g_iStoreSaveDbgLevel = quorlog_str2level(std::getenv("STORESAVE_DBGLEVEL"));
    g_iStoreDumpDbgLevel = quorlog_str2level(std::getenv("STOREDUMP_DBGLEVEL"));
}
