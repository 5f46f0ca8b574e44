/*
 * Wraps an IP test in the life of a root client and a frame: the port's network client is opened,
 * both are handed to the caller's function, and the root is cleaned up afterwards whatever that
 * function returns. The remaining functions are steps for such a run, in the order connect, show,
 * save. They work on the network client's own records, so they need the client while the root that
 * made it is still up.
 */
#include "client/tools/ProbeIpTest.h"

#include "client/KestaNetClient.h"
#include "client/tools/ProbeClient.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbeReport.h"
#include "store/iptools/KestaResult_IpTools.h"

#include <cstdio>

int probeIpTest(int port, const std::function<int(CKestaNetClient*, CProbeFrame&)>& run)
{
    // The root is declared before the frame, so the frame is destroyed first and its test-command
    // hook is given back while the root object still exists.
    CProbeClient root;
    CProbeFrame frame;
    stKestaClient_InitArgs args = {1, 0, nullptr, nullptr, nullptr};
    g_pKestaClient = &root;
    root.initOBJ(&args);
    // Stays 1 on both failure paths below; only run can turn it into 0.
    int status = 1;
    CKestaNetClient* client = root.addNetClient(port, 1) == 0 ? root.getNetClientOBJ(port) : nullptr;
    if (!client)
        std::printf("port %d: no network client\n", port);
    else if (!client->isNetOpened())
        std::printf("port %d: not opened (no 20101 within 0.5 s)\n", port);
    else
        status = run(client, frame);
    root.cleanOBJ();
    g_pKestaClient = nullptr;
    return status;
}

void probeConnect(CKestaNetClient* client, CProbeFrame& frame)
{
    if (CKestaProfile_NetSetup* setup = client->getStoreOBJ_NetSetup())
        setup->initDefault();
    // Waits at most 2 s for a 20103; when none comes, the connection is tried all the same.
    frame.pump(2000, [](const CProbeFrame::SArrival& a) { return a.type == 20103; });
    client->netConnect(1, nullptr);
    frame.pump(2000, [client](const CProbeFrame::SArrival&) { return client->isNetConnected() != 0; });
    std::printf("connected: %s\n", client->isNetConnected() ? "yes" : "no");
}

// The index is taken by value, so the caller's own position does not move.
void probeShowReports(const CProbeFrame& frame, size_t from, int type)
{
    for (; from < frame.arrivals().size(); ++from) {
        const CProbeFrame::SArrival& a = frame.arrivals()[from];
        if (a.type != type)
            continue;
        std::printf("report %d port %d (%zu bytes)\n", a.type, a.port, a.payload.size());
        for (const std::string& l : describeReport(a.type, a.payload.data(), static_cast<int>(a.payload.size())))
            std::printf("  %s\n", l.c_str());
    }
}

int probeSaveResult(CKestaNetClient* client, CKestaResult_IpTools* result, const void* setup, const std::string& name)
{
    CKestaResult_NetStat* status = result->getNetStatOBJ(1);
    status->fillSetup(client->getStoreOBJ_NetSetup());
    status->fillResult(client->getStoreOBJ_NetStat());
    result->setResult_meassetup(setup);
    result->forceOBJValid(1);
    // The snapshot, the setup and the valid mark have to be in the result before this call, which
    // writes the record out.
    const int saved = result->saveStore(name.c_str());
    std::printf("save \"%s\": %s\n", name.c_str(), saved == 0 ? "saved" : "failed");
    return saved == 0 ? 0 : 1;
}
