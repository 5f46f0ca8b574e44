// The packet capture benches' frame: the root client with the management
// port under a root of its own, its capture folder holding an empty capture
// file (the file header only).
#pragma once

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "gui/framework/CMainFrame.h"
#include "gui/scheme/UIScheme.h"
#include "kit/init.h"
#include "store/StoreWire.h"

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace benchsupport {

class CCaptureFrame : public CMainFrame {
public:
    static constexpr int kPort = 1002;

    // name: a word for the root's folder under /tmp.
    explicit CCaptureFrame(const char* name) : CMainFrame("bench frame"), m_name(name) {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        std::string pattern = "/tmp/" + m_name + "_XXXXXX";
        if (mkdtemp(pattern.data()))
            m_dir = pattern;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.c_str());
        std::filesystem::create_directories(m_dir + "/tmp/pcap");
        std::ofstream(capturePath()) << std::string(24, '\0');
        g_pKestaClient = &m_root;
        stKestaClient_InitArgs args = {0, 0, nullptr, nullptr, nullptr};
        m_root.initOBJ(&args);
        m_root.addNetClient(kPort, 0);
        return 0;
    }
    ~CCaptureFrame() override
    {
        m_root.cleanOBJ();
        g_pKestaClient = nullptr;
        kesta_fakeroot[0] = 0;
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string capturePath() const { return m_dir + "/tmp/pcap/capture.pcap"; }
    CKestaNetTestClient_netpcap* capture()
    {
        CKestaNetClient* net = m_root.getNetClientOBJ(kPort);
        return net ? dynamic_cast<CKestaNetTestClient_netpcap*>(net->getClient_netpcap()) : nullptr;
    }
    // A capture report (20121) of the file in state 4, the rest of its
    // fields zero.
    std::vector<uint8_t> captureReport() const
    {
        std::vector<uint8_t> report(268, 0);
        qostore_put32(report.data(), 4);
        const std::string path = capturePath();
        std::memcpy(report.data() + 4, path.data(), path.size());
        return report;
    }

private:
    std::string m_name;
    std::string m_dir;
    CKestaClient m_root;
};

}  // namespace benchsupport
