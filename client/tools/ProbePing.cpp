/*
 * Runs one ping test on a port from start to saved record. The root client and the frame live in
 * the outer function; the inner one connects the port, sends the profile's setup as command 10114
 * and pumps the frame, feeding the 20112 reports to the ping sub-client until its result record
 * shows an end state. Profile and result belong to that sub-client, so the code reads the outcome
 * from the record and not from the report itself. Only a test that ended is saved.
 */
#include "client/tools/ProbePing.h"

#include "client/KestaNetClient.h"
#include "client/tools/ProbeClient.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbeReport.h"
#include "store/iptools/IpStatusXml.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaResult_IpPing.h"

#include <cstdio>
#include <cstring>

namespace {

// Generous: a stand-in answers within milliseconds.
constexpr int kReportWaitMs = 10000;

// Any state other than pass or fail counts as still running and keeps the pump waiting.
bool finished(const stIPC_PING_result& r)
{
    return r.state() == KESTA_STEP_FAIL || r.state() == KESTA_STEP_PASS;
}

int run(CKestaNetClient* client, CProbeFrame& frame, int port, const std::string& name)
{
    // The sub-client may be missing, and a record of another class makes the cast yield null; both
    // cases end in the one check below, before the port is connected.
    CKestaClientOBJ_base* ping = client->getClient_ping();
    auto* profile = ping ? dynamic_cast<CKestaProfile_IpPing*>(ping->getProfileOBJ()) : nullptr;
    auto* result = ping ? dynamic_cast<CKestaResult_IpPing*>(ping->getResultOBJ()) : nullptr;
    if (!profile || !result) {
        std::printf("port %d: no ping records\n", port);
        return 1;
    }
    // A fresh unit's setup, as the setup pages begin with it.
    if (CKestaProfile_NetSetup* setup = client->getStoreOBJ_NetSetup())
        setup->initDefault();
    frame.pump(2000, [](const CProbeFrame::SArrival& a) { return a.type == 20103; });
    client->netConnect(1, nullptr);
    // The arrival itself is ignored: whatever unit comes in, the client is asked whether it is
    // connected now. A timeout is not fatal, the next line just prints "no".
    frame.pump(2000, [client](const CProbeFrame::SArrival&) { return client->isNetConnected() != 0; });
    std::printf("connected: %s\n", client->isNetConnected() ? "yes" : "no");

    // As the ping tab starts a test: its profile's setup, the port's family,
    // a cleared result.
    profile->initDefault();
    // Points at the profile's setup, which is changed in place here, sent with the command and
    // later stored with the result.
    stIPC_PING_setup* setup = profile->getPtr_Setup();
    setup->set_switchon(1);
    setup->set_ipv6(client->isInIPv6Mode() ? 1 : 0);
    *result->getPtr_Result() = {};
    std::printf("ping %s: %d requests\n", setup->host().c_str(), setup->number());
    CClientOBJ_base::sendTestCommand(10114, port, setup->data(), stIPC_PING_setup::kSize, nullptr);
    // Marks where the arrivals stand once the command is out, so units from the connecting phase
    // are not printed as ping reports.
    size_t shown = frame.arrivals().size();
    // The tab's window gets the reports and hands them to the sub-client.
    const bool done = frame.pump(kReportWaitMs, [ping, result](const CProbeFrame::SArrival& a) {
        if (a.type != 20112)
            return false;
        // The report must reach the sub-client before the check on the next line, because
        // finished() looks at the result record and not at the payload.
        ping->addDataReport(a.port, a.type, a.payload.data(), static_cast<int>(a.payload.size()));
        return finished(*result->getPtr_Result());
    });
    // Printing waits until the pump is over, so the reports that did come are also shown after a
    // timeout.
    for (; shown < frame.arrivals().size(); ++shown) {
        const CProbeFrame::SArrival& a = frame.arrivals()[shown];
        if (a.type != 20112)
            continue;
        std::printf("report %d port %d (%zu bytes)\n", a.type, a.port, a.payload.size());
        for (const std::string& l : describeReport(a.type, a.payload.data(), static_cast<int>(a.payload.size())))
            std::printf("  %s\n", l.c_str());
    }
    const stIPC_PING_result& r = *result->getPtr_Result();
    std::printf("ping state %d (%s): sent %d, received %d, missing %d\n", r.state(), ip_step_word(r.state()),
                r.pkt_sent(), r.pkt_recv(), r.pkt_miss());
    // A timeout leaves with 1 before the save, so a half-run test writes no record.
    if (!done) {
        std::printf("the test did not end within %d s\n", kReportWaitMs / 1000);
        return 1;
    }

    // As the tab does before a save: the port's snapshot and the setup that ran.
    CKestaResult_NetStat* status = result->getNetStatOBJ(1);
    // The port's setup and status are copied in after the test, so the snapshot shows the port as
    // it stands at the end.
    status->fillSetup(client->getStoreOBJ_NetSetup());
    status->fillResult(client->getStoreOBJ_NetStat());
    result->setResult_meassetup(setup->data());
    result->forceOBJValid(1);
    const int saved = result->saveStore(name.c_str());
    std::printf("save \"%s\": %s\n", name.c_str(), saved == 0 ? "saved" : "failed");
    return saved == 0 ? 0 : 1;
}

}  // namespace

int probePing(int port, const std::string& name)
{
    // Destruction runs in reverse order: the frame goes first and hands back its hook, then the
    // root.
    CProbeClient root;
    CProbeFrame frame;
    stKestaClient_InitArgs args = {1, 0, nullptr, nullptr, nullptr};
    g_pKestaClient = &root;
    root.initOBJ(&args);
    int status = 1;
    CKestaNetClient* client = root.addNetClient(port, 1) == 0 ? root.getNetClientOBJ(port) : nullptr;
    if (!client)
        std::printf("port %d: no network client\n", port);
    else if (!client->isNetOpened())
        std::printf("port %d: not opened (no 20101 within 0.5 s)\n", port);
    else
        status = run(client, frame, port, name);
    root.cleanOBJ();
    g_pKestaClient = nullptr;
    return status;
}
