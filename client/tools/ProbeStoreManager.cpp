/*
 * Adds record types to the platform's store factory: the rows of a table file are expanded into
 * switch cases, and what they do not cover goes to the base class.
 */
#include "client/tools/ProbeStoreManager.h"

#include "store/KestaBufferRecord.h"
#include "store/KestaFeatureRecords.h"
#include "store/KestaIpRecords.h"

#include <cstdio>

char CProbeStoreManager::g_szModule[KESTA_MODNAME_SIZE] = "kesta";

int CProbeStoreManager::getAppModName(char* out)
{
    // The buffer must hold KESTA_MODNAME_SIZE bytes; a null one is skipped and 0 is still
    // returned.
    if (out)
        std::snprintf(out, KESTA_MODNAME_SIZE, "%s", g_szModule);
    return 0;
}

CStoreOBJ_base* CProbeStoreManager::allocStoreOBJ(int port, int type)
{
    if (port >= 1) {
        switch (type) {
// clang-format off
#define PROBE_BUFFER_PROFILE(T, Size) case T: return new CKestaBufferRecord<CKestaStore_Profile, T, Size>(port);
// T serves both as case label and template argument, so two rows with the same type would not
// compile.
#define PROBE_BUFFER_RESULT(T, Size) case T: return new CKestaBufferRecord<CKestaStore_Result, T, Size>(port);
#define PROBE_RECORD(T, Class) case T: return new Class(port);
// clang-format on
#include "client/tools/ProbeStoreRecords.def"
#undef PROBE_BUFFER_PROFILE
#undef PROBE_BUFFER_RESULT
#undef PROBE_RECORD
        default: break;
        }
    }
    // Reached for a port below 1 and for a type without a row.
    return CKestaStoreManager::allocStoreOBJ(port, type);
}
