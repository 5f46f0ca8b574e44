#include "client/tools/ProbePing.h"

#include "client/KestaNetClient.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbeIpTest.h"
#include "store/iptools/IpStatusXml.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaResult_IpPing.h"

#include <cstdio>

namespace {

// Generous: a stand-in answers within milliseconds.
constexpr int kReportWaitMs = 10000;

bool finished(const stIPC_PING_result& r)
{
    return r.state() == KESTA_STEP_FAIL || r.state() == KESTA_STEP_PASS;
}

int run(CKestaNetClient* client, CProbeFrame& frame, int port, const std::string& name)
{
    CKestaClientOBJ_base* ping = client->getClient_ping();
    auto* profile = ping ? dynamic_cast<CKestaProfile_IpPing*>(ping->getProfileOBJ()) : nullptr;
    auto* result = ping ? dynamic_cast<CKestaResult_IpPing*>(ping->getResultOBJ()) : nullptr;
    if (!profile || !result) {
        std::printf("port %d: no ping records\n", port);
        return 1;
    }
    probeConnect(client, frame);

    // As the ping tab starts a test: its profile's setup, the port's family,
    // a cleared result.
    profile->initDefault();
    stIPC_PING_setup* setup = profile->getPtr_Setup();
    setup->set_switchon(1);
    setup->set_ipv6(client->isInIPv6Mode() ? 1 : 0);
    *result->getPtr_Result() = {};
    std::printf("ping %s: %d requests\n", setup->host().c_str(), setup->number());
    CClientOBJ_base::sendTestCommand(10114, port, setup->data(), stIPC_PING_setup::kSize, nullptr);
    const size_t shown = frame.arrivals().size();
    // The tab's window gets the reports and hands them to the sub-client.
    const bool done = frame.pump(kReportWaitMs, [ping, result](const CProbeFrame::SArrival& a) {
        if (a.type != 20112)
            return false;
        ping->addDataReport(a.port, a.type, a.payload.data(), static_cast<int>(a.payload.size()));
        return finished(*result->getPtr_Result());
    });
    probeShowReports(frame, shown, 20112);
    const stIPC_PING_result& r = *result->getPtr_Result();
    std::printf("ping state %d (%s): sent %d, received %d, missing %d\n", r.state(), ip_step_word(r.state()),
                r.pkt_sent(), r.pkt_recv(), r.pkt_miss());
    if (!done) {
        std::printf("the test did not end within %d s\n", kReportWaitMs / 1000);
        return 1;
    }
    return probeSaveResult(client, result, setup->data(), name);
}

}  // namespace

int probePing(int port, const std::string& name)
{
    return probeIpTest(
        port, [port, &name](CKestaNetClient* client, CProbeFrame& frame) { return run(client, frame, port, name); });
}
