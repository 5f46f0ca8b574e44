/*
 * Runs one trace-route test on a port and saves its result. The shared wrapper opens the port and
 * calls the inner function, which connects, sends the setup as command 10115 and feeds the 20113
 * reports to the trace sub-client. The hops are read from the result record afterwards, once for
 * the whole test.
 */
#include "client/tools/ProbeTrace.h"

#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbeIpTest.h"
#include "store/iptools/IpStatusXml.h"
#include "store/iptools/IpTraceHops.h"
#include "store/iptools/KestaProfile_IpTraceRT.h"
#include "store/iptools/KestaResult_IpTraceRT.h"

#include <arpa/inet.h>

#include <cstdio>

namespace {

// Generous: a stand-in answers within milliseconds.
constexpr int kReportWaitMs = 10000;

bool finished(const stIPC_TRACERT_result& r)
{
    return r.state() == KESTA_STEP_FAIL || r.state() == KESTA_STEP_PASS;
}

// One address family applies to the whole table, taken from the result's own flag. Hops print from
// 1 although they are indexed from 0.
void showHops(const stIPC_TRACERT_result& r)
{
    const int family = r.use_inet6() ? AF_INET6 : AF_INET;
    for (int i = 0; i < kesta_trace_hopcount(r); ++i) {
        const stIPC_TRACERT_hop h = kesta_trace_hop(r, i);
        // Starts empty, so an address that cannot be converted prints as nothing.
        char text[INET6_ADDRSTRLEN] = "";
        inet_ntop(family, h.hop_addr(), text, sizeof text);
        std::printf("hop %d: %d ms %s\n", i + 1, h.hop_resp(), text);
    }
}

int run(CKestaNetClient* client, CProbeFrame& frame, int port, const std::string& name)
{
    // A missing sub-client or a record of another class leaves a null pointer here, and the check
    // below returns 1 before anything is connected or sent.
    auto* trace = dynamic_cast<CKestaNetTestClient_tracert*>(client->getClient_tracert());
    auto* profile = trace ? dynamic_cast<CKestaProfile_IpTraceRT*>(trace->getProfileOBJ()) : nullptr;
    auto* result = trace ? dynamic_cast<CKestaResult_IpTraceRT*>(trace->getResultOBJ()) : nullptr;
    if (!profile || !result) {
        std::printf("port %d: no trace-route records\n", port);
        return 1;
    }
    probeConnect(client, frame);

    // As the trace tab starts a test: its profile's setup, the port's
    // family, a cleared hop table.
    profile->initDefault();
    stIPC_TRACERT_setup* setup = profile->getPtr_Setup();
    setup->set_switchon(1);
    setup->set_ipv6(client->isInIPv6Mode() ? 1 : 0);
    // Clears the old result before the command goes out, so that an end state from an earlier test
    // cannot stop the pump at the first report.
    trace->cleanTraceRTResult();
    std::printf("trace %s: at most %d hops\n", setup->dst_host().c_str(), setup->hopmax());
    CClientOBJ_base::sendTestCommand(10115, port, setup->data(), stIPC_TRACERT_setup::kSize, nullptr);
    // Counted by reference from inside the pump's callback, for the summary line below.
    int reports = 0;
    const bool done = frame.pump(kReportWaitMs, [trace, result, &reports](const CProbeFrame::SArrival& a) {
        if (a.type != 20113)
            return false;
        std::printf("report %d port %d (%zu bytes)\n", a.type, a.port, a.payload.size());
        ++reports;
        // Comes before the finished() check, which reads the record this call feeds.
        trace->addDataReport(a.port, a.type, a.payload.data(), static_cast<int>(a.payload.size()));
        return finished(*result->getPtr_Result());
    });
    const stIPC_TRACERT_result& r = *result->getPtr_Result();
    std::printf("trace state %d (%s) after %d reports: %d hops\n", r.state(), ip_step_word(r.state()), reports,
                kesta_trace_hopcount(r));
    // Also runs after a timeout, so the hops gathered until then are shown although the result is
    // not saved.
    showHops(r);
    if (!done) {
        std::printf("the test did not end within %d s\n", kReportWaitMs / 1000);
        return 1;
    }
    return probeSaveResult(client, result, setup->data(), name);
}

}  // namespace

int probeTrace(int port, const std::string& name)
{
    // Capturing name by reference works because the wrapper calls the function before it returns
    // and does not keep it.
    return probeIpTest(
        port, [port, &name](CKestaNetClient* client, CProbeFrame& frame) { return run(client, frame, port, name); });
}
