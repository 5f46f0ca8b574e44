#include "client/tools/ProbeDiscover.h"

#include "client/KestaDarAdaClient_discover.h"
#include "client/KestaNetClient.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbeIpTest.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/IpStatusXml.h"
#include "store/iptools/KestaProfile_DarAdaDisc.h"
#include "store/iptools/KestaResult_DarAdaDisc.h"

#include <arpa/inet.h>

#include <cstdio>

namespace {

// Generous: a stand-in answers within milliseconds.
constexpr int kReportWaitMs = 10000;
constexpr int kManPort = 1002;

bool finished(const stIPC_NWDISC_result& r)
{
    return r.status() == KESTA_STEP_FAIL || r.status() == KESTA_STEP_PASS;
}

void showDevices(const stIPC_NWDISC_result& r)
{
    const int total = kesta_disc_devcount(r);
    for (int i = 0; i < total; ++i) {
        const stIPC_NWDISC_device d = kesta_disc_device(r, i);
        char address[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, d.ipaddress(), address, sizeof address);
        const uint8_t* m = d.macaddress();
        std::printf("device %d: %s %02X:%02X:%02X:%02X:%02X:%02X \"%s\" %s/%s ping %s\n", i + 1, address, m[0], m[1],
                    m[2], m[3], m[4], m[5], d.attribute().c_str(), d.groupname().c_str(), d.machinename().c_str(),
                    d.ping() ? "OK" : "FAIL");
    }
}

int run(CKestaNetClient* client, CProbeFrame& frame, int port, const std::string& name)
{
    auto* discover = dynamic_cast<CKestaDarAdaClient_discover*>(client->getClient_nwdiscover());
    auto* profile = discover ? dynamic_cast<CKestaProfile_DarAdaDisc*>(discover->getProfileOBJ()) : nullptr;
    auto* result = discover ? dynamic_cast<CKestaResult_DarAdaDisc*>(discover->getResultOBJ()) : nullptr;
    if (!profile || !result) {
        std::printf("port %d: no discovery records\n", port);
        return 1;
    }
    probeConnect(client, frame);

    // As the discovery tab starts one: its profile's setup, a cleaned result.
    profile->initDefault();
    stIPC_NWDISC_setup* setup = profile->getPtr_Setup();
    discover->cleanTestResult();
    std::printf("discover: subnet indexes %d to %d\n", setup->subnet_begin(), setup->subnet_end());
    CClientOBJ_base::sendTestCommand(10121, port, setup->data(), stIPC_NWDISC_setup::kSize, nullptr);
    const stIPC_NWDISC_result& r = *result->getPtr_Result();
    int reports = 0;
    // The tab's window hands each report to the sub-client; on the
    // management port the port's Ethernet status follows it.
    const bool done = frame.pump(kReportWaitMs, [&](const CProbeFrame::SArrival& a) {
        if (a.type != 20120 || a.port != port)
            return false;
        ++reports;
        discover->addDataReport(a.port, a.type, a.payload.data(), static_cast<int>(a.payload.size()));
        const stIPC_ETHPORT_status* link = port == kManPort ? client->getPortResultPtr(nullptr) : nullptr;
        if (link)
            result->addEthStatReport(link->data(), stIPC_ETHPORT_status::kSize);
        return finished(r);
    });
    std::printf("discover state %d (%s) after %d reports: %d devices, %d networks\n", r.status(),
                ip_step_word(r.status()), reports, kesta_disc_devcount(r), r.networksfound());
    showDevices(r);
    std::printf("summary: %d servers, %d hosts, %d named, %d domains, %d subnets; link %d/%d\n", r.server(),
                r.dev_host(), r.hosts(), r.domains(), r.ipsubnets(), r.linkspeed(), r.linkmode());
    if (!done) {
        std::printf("the discovery did not end within %d s\n", kReportWaitMs / 1000);
        return 1;
    }
    return probeSaveResult(client, result, setup->data(), name);
}

}  // namespace

int probeDiscover(int port, const std::string& name)
{
    return probeIpTest(
        port, [port, &name](CKestaNetClient* client, CProbeFrame& frame) { return run(client, frame, port, name); });
}
