/*
 * Lays environment overrides over built-in defaults to settle how the rings are found, attaches a
 * ring as a System V shared-memory segment, and reads or sets a slot's ready word atomically. The
 * three ring pointers start null and are not assigned here. A ring must be attached before the
 * slot functions are used on it, since they take a pointer into the segment and do not test it for
 * null.
 */
#include "platform-ui/voip/VoipRings.h"

#include "base/qolog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

uint8_t* g_traceMsg = nullptr;
uint8_t* g_engineCmd = nullptr;
uint8_t* g_engineResult = nullptr;

namespace {

// Leaves the value untouched when the variable is unset, empty or refused, so the caller puts the
// default in first.
void readNumber(const char* name, int32_t min, int32_t max, int32_t* value)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return;
    char* end = nullptr;
    // strtol reports overflow through errno, so an older error must be cleared first. Base 0 also
    // takes hex and octal: 0x1630 is 5680 and 010 is 8.
    errno = 0;
    const long v = std::strtol(text, &end, 0);
    if (errno || *end || v < min || v > max) {
        quorlog(0, "%s=%s is not taken", name, text);
        return;
    }
    *value = static_cast<int32_t>(v);
}

void readPath(const char* name, std::string* value)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return;
    if (text[0] != '/' || std::strstr(text, "..") || std::strlen(text) > 200) {
        quorlog(0, "%s=%s is not taken", name, text);
        return;
    }
    *value = text;
}

}  // namespace

SVoipSettings voipReadSettings()
{
    SVoipSettings s;
    s.initScript = "/usr/etc/init.d/voipd";
    s.routeTool = "/sbin/route";
    // Key 0 is IPC_PRIVATE: never a shared ring.
    readNumber("KESTA_VOIP_TRACE_KEY", 1, INT32_MAX, &s.traceKey);
    readNumber("KESTA_VOIP_CMD_KEY", 1, INT32_MAX, &s.cmdKey);
    readNumber("KESTA_VOIP_RESULT_KEY", 1, INT32_MAX, &s.resultKey);
    readPath("KESTA_VOIP_INIT_SCRIPT", &s.initScript);
    readPath("KESTA_VOIP_ROUTE_TOOL", &s.routeTool);
    int32_t wait = s.cmdWaitMs;
    readNumber("KESTA_VOIP_CMD_WAIT_MS", 0, 10000, &wait);
    s.cmdWaitMs = wait;
    return s;
}

uint8_t* CreateSharedMem(int32_t key, int size)
{
    int id = ::shmget(key, static_cast<size_t>(size), IPC_CREAT | IPC_EXCL | 0600);
    if (id < 0 && errno == EEXIST) {
        // Size 0 finds the existing segment whatever its size, so that owner and size can be
        // compared below.
        id = ::shmget(key, 0, 0);
        shmid_ds st{};
        if (id >= 0 && ::shmctl(id, IPC_STAT, &st) != 0)
            id = -1;
        const bool ours = st.shm_perm.uid == ::getuid() || st.shm_perm.uid == 0;
        if (id >= 0 && (!ours || st.shm_segsz != static_cast<size_t>(size))) {
            std::printf("shm key=[%d] refused: owner %u size %zu\n", key, static_cast<unsigned>(st.shm_perm.uid),
                        static_cast<size_t>(st.shm_segsz));
            return nullptr;
        }
    }
    std::printf("created shm id=[%d] len=[%d] is %d\n", key, size, id);
    if (id < 0) {
        std::printf("shmget error %d\n", errno);
        return nullptr;
    }
    void* at = ::shmat(id, nullptr, 0);
    // shmat signals failure with the address -1, not with null.
    if (at == reinterpret_cast<void*>(-1))
        return nullptr;
    std::printf("attached mem to %p\n", at);
    std::memset(at, 0, static_cast<size_t>(size));
    return static_cast<uint8_t*>(at);
}

uint32_t voipSlotReady(const uint8_t* slot)
{
    // The ready word is the slot's first four bytes. All three slot sizes are multiples of 4, so
    // it stays aligned in every slot.
    return __atomic_load_n(reinterpret_cast<const uint32_t*>(slot), __ATOMIC_ACQUIRE);
}

void voipSetSlotReady(uint8_t* slot, uint32_t value)
{
    __atomic_store_n(reinterpret_cast<uint32_t*>(slot), value, __ATOMIC_RELEASE);
}
