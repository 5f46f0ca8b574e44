// The VoIP benches' rings and engine: the engine's three rings under keys of
// the benchmark's own, so that no other program's rings are touched, and
// the engine of port 1002 over the platform manager.
#pragma once

#include "client/KestaClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/VoipEngine.h"
#include "store/KestaStoreManager.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace benchsupport {

// The keys `prefix` | the process's bits, named in the environment where the
// engine looks for them; the rings' segments removed by Remove() or at the
// end.
class CVoipRingKeys {
public:
    explicit CVoipRingKeys(int32_t prefix)
    {
        const int32_t base = prefix | ((::getpid() & 0xFFFFF) << 2);
        const char* names[3] = {"KESTA_VOIP_TRACE_KEY", "KESTA_VOIP_CMD_KEY", "KESTA_VOIP_RESULT_KEY"};
        for (int i = 0; i < 3; ++i) {
            m_keys[i] = base + i;
            ::setenv(names[i], std::to_string(m_keys[i]).c_str(), 1);
        }
    }
    ~CVoipRingKeys() { Remove(); }
    CVoipRingKeys(const CVoipRingKeys&) = delete;
    CVoipRingKeys& operator=(const CVoipRingKeys&) = delete;
    void Remove()
    {
        for (int32_t key : m_keys) {
            const int id = m_bRemoved ? -1 : ::shmget(key, 0, 0);
            if (id >= 0)
                ::shmctl(id, IPC_RMID, nullptr);
        }
        m_bRemoved = true;
    }

private:
    int32_t m_keys[3] = {};
    bool m_bRemoved = false;
};

// The engine of port 1002 on rings of keys `prefix` (CVoipRingKeys), its
// client and the platform manager; all undone at the end.
class CVoipEngineBench {
public:
    explicit CVoipEngineBench(int32_t prefix) : m_rings(prefix)
    {
        g_pKestaStoreManager = &m_store;
        m_store.initManager();
        m_voip.initOBJ(nullptr);
        m_engine = std::make_unique<CVoipEngine>(1002, nullptr, nullptr, &m_voip);
    }
    ~CVoipEngineBench()
    {
        m_engine.reset();
        g_pKestaStoreManager = nullptr;
        m_rings.Remove();
    }
    CVoipEngineBench(const CVoipEngineBench&) = delete;
    CVoipEngineBench& operator=(const CVoipEngineBench&) = delete;
    CVoipEngine& engine() { return *m_engine; }
    CKestaNetTestClient_voip* voip() { return &m_voip; }

private:
    CVoipRingKeys m_rings;
    CKestaStoreManager m_store;
    CKestaNetTestClient_voip m_voip{1002};
    std::unique_ptr<CVoipEngine> m_engine;
};

}  // namespace benchsupport
