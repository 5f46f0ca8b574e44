// voip-probe: the VoIP engine alone against the daemon's stand-in, started
// by its init script under the root prefix given. It runs a check test, then
// a phone registration, a call and its hang-up, and prints the statuses, the
// events, the result texts and the codes posted to the tab on its standard
// output; the engine's own diagnostics go to <root>/var/log/voip-probe.log.
//
//   voip-probe ROOT
//
// The ring keys come from KESTA_VOIP_*_KEY (scripts/voip-probe sets keys of
// its own and removes the segments afterwards).
#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Starts as the plain standard output; main() replaces it with a stream on a duplicate descriptor
// before stdout is turned into the log.
FILE* g_out = stdout;

// Polls every 10 ms, 500 times, so it gives up after about 5 s. The condition is tested once more
// after the last sleep, and false means it still did not hold.
bool waitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 500; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

void printEvents(CVoipResultManager& m)
{
    stIPC_VOIP_Event e;
    // Walks the events from index 0 until the manager returns non-zero for an index it has no
    // event for.
    for (int i = 0; m.getEventResultUnit(i, &e) == 0; ++i)
        std::fprintf(g_out, "  event %d: %d \"%s\"\n", i, e.status(),
                     CVoipResultManager::getStatusMeans(eVoipEventText, e.status()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "usage: voip-probe ROOT (an absolute folder)\n");
        return 2;
    }
    // Set ahead of the store and the engine, so that they are created with the root prefix already
    // in place.
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", argv[1]);
    // The report on the standard output, the engine's lines in the log.
    g_out = fdopen(::dup(1), "w");
    const std::string log = std::string(argv[1]) + "/var/log/voip-probe.log";
    // The mode creates or empties the log but makes no folders, so ROOT/var/log has to exist
    // already.
    if (!g_out || !std::freopen(log.c_str(), "w", stdout)) {
        std::fprintf(stderr, "voip-probe: cannot write %s\n", log.c_str());
        return 1;
    }
    // Line buffering brings each report line out as it is finished, even into a pipe.
    setvbuf(g_out, nullptr, _IOLBF, 0);

    CKestaStoreManager store;
    g_pKestaStoreManager = &store;
    store.initManager();
    CKestaNetTestClient_voip voip(1002);
    voip.initOBJ(nullptr);
    int failed = 0;
    {
        // The inner block destroys the engine before the store pointer is cleared and before the
        // client and the store it works with go away.
        CVoipEngine engine(1002, nullptr, nullptr, &voip);
        engine.setTabHooks([](int code, int) { std::fprintf(g_out, "  posted %d\n", code); }, nullptr);
        CVoipResultManager& m = *engine.getResult();
        // A reference into the profile's own buffer: the setters below change the stored setup in
        // place, with no copy to write back.
        auto& check = *static_cast<stIPC_VOIP_Setup*>(voip.getProfileOBJ_check()->getStoreBuffPtr());
        check.set_serveraddr("192.168.8.56");
        check.set_durationstyle(0);
        check.set_duration(20);
        check.set_jitter(100);
        if (engine.Open() != 0) {
            std::fprintf(g_out, "open: failed\n");
            return 1;
        }

        std::fprintf(g_out, "check test:\n");
        engine.setCurrentMode(eVoipCheck);
        std::fprintf(g_out, "  start: %d\n", engine.StartTest());
        // A timeout marks the run as failed but does not end it; the results and the phone part
        // still follow.
        if (!waitFor([&] { return !engine.isTesting(); })) {
            std::fprintf(g_out, "  no end within 5 s\n");
            failed = 1;
        }
        std::fprintf(g_out, "  units: %d, last status %d \"%s\"\n", m.getUnitCount(), m.getLastResultStatus(),
                     CVoipResultManager::getStatusMeans(eVoipStatusText, m.getLastResultStatus()));
        printEvents(m);
        {
            // The record is read under the manager's lock, and the block releases it before the
            // phone part begins.
            std::lock_guard<std::mutex> hold(m.recordLock());
            auto& r = *static_cast<stIPC_VOIP_Result*>(voip.getResultOBJ_check()->getStoreBuffPtr());
            std::fprintf(g_out, "  MOS-LQ %s MOS-CQ %s R-LQ %s R-CQ %s\n", r.moslq().c_str(), r.moscq().c_str(),
                         r.rlq().c_str(), r.rcq().c_str());
            std::fprintf(g_out, "  throughput %s, lost %s, discarded %s, received %s\n", r.data_thr().c_str(),
                         r.pck_los().c_str(), r.pck_dis().c_str(), r.pck_rec().c_str());
        }

        std::fprintf(g_out, "phone:\n");
        engine.setCurrentMode(eVoipIpPhone);
        auto& phone = *static_cast<stIPC_VOIP_PhoneSetup*>(voip.getProfileOBJ_ipphone()->getStoreBuffPtr());
        phone.set_username("probe");
        phone.set_password("probe-password");
        phone.set_peeraddr("sip:peer@192.168.8.56");
        phone.set_jitterswitch(1);
        std::fprintf(g_out, "  register: %d\n", engine.Register(1));
        // The outcome of this wait is ignored, as with the other phone waits: after 5 s the run
        // goes on and prints whatever status it has reached.
        waitFor([&] { return m.getIpPhoneRegisterStatus() == 2; });
        std::fprintf(g_out, "  %s\n", m.getIpPhoneRegisterStatusStr().c_str());
        engine.voipCall();
        waitFor([&] { return m.getIpPhoneCallStatus() == 6; });
        std::fprintf(g_out, "  %s\n", m.getIpPhoneCallStatusStr().c_str());
        engine.voipHangup();
        waitFor([&] { return m.getIpPhoneCallStatus() == 8; });
        std::fprintf(g_out, "  %s\n", m.getIpPhoneCallStatusStr().c_str());
        engine.UnRegister();
        waitFor([&] { return m.getIpPhoneRegisterStatus() == 0; });
        std::fprintf(g_out, "  %s\n", m.getIpPhoneRegisterStatusStr().c_str());
        // The ring pointer is tested on each pass, so a ring that is not attached prints nothing.
        // The header is read from offset 4, at most 80 bytes.
        for (int i = 0; i < VOIP_RING_SLOTS && g_traceMsg; ++i) {
            const uint8_t* slot = g_traceMsg + i * VOIP_TRACE_SLOT_SIZE;
            if (voipSlotReady(slot))
                std::fprintf(g_out, "  trace %d: %s\n", i, record_get_text(slot + 4, 80).c_str());
        }
        // Of the phone steps, just the final unregistered state decides the exit code; a call that
        // did not get through shows up in the printed statuses alone.
        if (m.getIpPhoneRegisterStatus() != 0)
            failed = 1;
        engine.Close();
    }
    // Cleared while the store still exists, so the global does not point at a destroyed object
    // when main() returns.
    g_pKestaStoreManager = nullptr;
    std::fprintf(g_out, "%s\n", failed ? "failed" : "done");
    return failed;
}
