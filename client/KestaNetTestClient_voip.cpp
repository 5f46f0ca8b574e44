/*
 * Holds nine store objects for the VoIP tests, one per slot, and copies each report into the slot
 * its kReports row names. onInitOBJ fills the slots, and onCleanOBJ or the destructor gives them
 * up; before init, reports find no store and are refused. Apart from that, isVoipEngineRunning
 * ends engine processes left over under the same user.
 */
#include "client/KestaNetTestClient_voip.h"

#include "base/qolog.h"
#include "base/qoproc.h"
#include "store/KestaFeatureRecords.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const char* CKestaNetTestClient_voip::g_szVoipEngineName = "voip-engine";

namespace {

// Store types of the slots, in slot order.
constexpr int32_t kTypes[] = {12300, 12301, 12304, 12303, 12302, 10300, 10301, 10303, 10302};

struct SReport {
    int32_t type;
    int slot;
    int32_t size;
};
// Slots follow kTypes, not the report numbers: 20302 goes to slot 4 (type 12302) and 20303 to slot
// 3 (type 12303).
constexpr SReport kReports[] = {
    {20300, 0, KESTA_VOIP_RESULT_SIZE},
    {20301, 1, KESTA_VOIP_RESULT_SIZE},
    {20302, 4, KESTA_VOIP_RESULT_SIZE},
    {20303, 3, KESTA_VOIP_IPPHONE_RESULT_SIZE},
};

bool ownedByUs(int32_t pid)
{
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d", static_cast<int>(pid));
    struct stat st;
    // The owner of the process's /proc directory stands for its user; a process that has gone
    // meanwhile fails the stat and counts as not ours.
    return ::stat(path, &st) == 0 && st.st_uid == ::getuid();
}

}  // namespace

static_assert(sizeof kTypes / sizeof kTypes[0] == 9, "one type per store slot");

CKestaNetTestClient_voip::~CKestaNetTestClient_voip()
{
    for (CStoreOBJ_base*& store : m_pStores)
        cleanStoreOBJ(&store);
}

int CKestaNetTestClient_voip::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    for (int i = 0; i < kStores; ++i)
        if (!m_pStores[i])
            m_pStores[i] = allocStoreOf(getPortID(), kTypes[i]);
    return 0;
}

int CKestaNetTestClient_voip::onCleanOBJ()
{
    for (CStoreOBJ_base*& store : m_pStores)
        cleanStoreOBJ(&store);
    return CKestaClientOBJ_base::onCleanOBJ();
}

int CKestaNetTestClient_voip::addDataReport(int port, int type, const void* data, int size)
{
    if (port != getPortID() || !data)
        return -1;
    for (const SReport& r : kReports) {
        CStoreOBJ_base* result = m_pStores[r.slot];
        // Only the record of the row's type has room for the whole report.
        if (r.type != type || size < r.size || !result || result->getStoreType() != kTypes[r.slot])
            continue;
        std::memcpy(result->getStoreBuffPtr(), data, static_cast<size_t>(r.size));
        return 0;
    }
    return -1;
}

// Sends SIGKILL to the processes of that name, at most 64 in one call, leaving out this process
// and those of other users. Returns 0 whatever it found.
int CKestaNetTestClient_voip::isVoipEngineRunning()
{
    int32_t pids[64];
    const int count = qo_get_pidarr(g_szVoipEngineName, pids, 64);
    for (int i = 0; i < count; ++i) {
        if (pids[i] == ::getpid() || !ownedByUs(pids[i]))
            continue;
        quorlog(1, "kill left-over %s(pid=%d)", g_szVoipEngineName, static_cast<int>(pids[i]));
        ::kill(pids[i], SIGKILL);
    }
    return 0;
}
