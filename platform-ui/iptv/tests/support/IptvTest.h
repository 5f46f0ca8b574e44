// The IPTV page on the shell's test frame: the analyser and viewer
// stand-ins and the tool recorder installed under the test's root, the
// page opened through the frame, the stand-ins' and tools' records read
// back, units sent to the frame from a loopback socket of the test's own.
#pragma once

#include "client/IpcUnit.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/iptv/KestaIPTV_Setup.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "store/features/KestaIptvRecords.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace iptvtest {

constexpr int kPage = 31204;

// The text of a child window, "?" when there is none.
inline std::string caption(CWnd* w, int id)
{
    char text[128] = "?";
    if (CWnd* c = w ? w->getChild(id) : nullptr)
        c->getCaption(text, sizeof text);
    return text;
}

class IptvTest : public shelltest::ShellTest {
protected:
    void prepare() override
    {
        g_stKestaIPTVSettings = SKestaIPTVSettings{};
        for (const char* d : {"/usr", "/usr/local", "/usr/local/bin", "/sbin"})
            mkdir(m_root.file(d).c_str(), 0700);
        // Copies of the test's own: a stop by name ends only processes of
        // its file, so tests running side by side keep theirs.
        copyProgram(IPTV_ANALYSER_BIN, "/usr/local/bin/vqmon-iptv-app");
        copyProgram(IPTV_VIEWER_BIN, "/usr/local/bin/ffmpeg-iptv-app");
        for (const char* tool : {"insmod", "rmmod", "ifconfig", "route"})
            symlink(IPTV_TOOL_RECORDER, m_root.file(std::string("/sbin/") + tool).c_str());
        setenv("IPTV_APP_LOG", m_root.file("/apps.log").c_str(), 1);
        setenv("DCARD_TOOL_LOG", m_root.file("/tools.log").c_str(), 1);
        setenv("IPTV_APP_PERIOD_MS", "20", 1);
        setenv("IPTV_APP_QUIET", "0", 1);
    }
    void copyProgram(const char* from, const std::string& rel)
    {
        {
            std::ifstream in(from, std::ios::binary);
            std::ofstream out(m_root.file(rel), std::ios::binary);
            out << in.rdbuf();
        }
        chmod(m_root.file(rel).c_str(), 0755);
    }
    void TearDown() override
    {
        if (CMainPage* open = m_frame ? m_frame->getMainPage(kPage) : nullptr) {
            open->closePage(1);
            settle();
        }
        for (const char* v : {"IPTV_APP_LOG", "DCARD_TOOL_LOG", "IPTV_APP_PERIOD_MS", "IPTV_APP_QUIET"})
            unsetenv(v);
        g_stKestaIPTVSettings = SKestaIPTVSettings{};
        ShellTest::TearDown();
    }
    CKestaIPTVTestPage* openPage()
    {
        if (!g_pKestaClient->getNetClientOBJ(1002)) {
            EXPECT_EQ(0, g_pKestaClient->addNetClient(1002, 0));
        }
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == kPage ? new CKestaIPTVTestPage("IPTV") : nullptr;
        };
        m_frame->gotoPage(kPage, nullptr, 0, 0, 0, 0);
        settle();
        return page();
    }
    // The Setup tab's Probe or Editor sub-tab picked as its tab row does.
    void showSub(CKestaIPTVTestPage* p, bool probe)
    {
        auto* setup = dynamic_cast<CKestaIPTV_Setup*>(p->getChild(101));
        ASSERT_NE(nullptr, setup);
        setup->onTabChangeNotify(probe ? 103 : 102, probe ? 1 : 0);
        settle();
    }
    CKestaIPTVTestPage* page() { return dynamic_cast<CKestaIPTVTestPage*>(m_frame->getMainPage(kPage)); }
    std::vector<std::string> lines(const std::string& rel) const
    {
        std::ifstream in(m_root.file(rel));
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    }
    // The recorded line of a stand-in, waited for up to 5 s.
    std::string waitLine(size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (lines("/apps.log").size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::vector<std::string> l = lines("/apps.log");
        return l.size() >= count ? l[count - 1] : "";
    }
    void setChannel(CKestaIPTVTestPage* p, const char* host, const char* port)
    {
        ASSERT_NE(nullptr, p->m_pIptvClient);
        auto* setup = static_cast<stIPTV_analys_setup*>(p->m_pIptvClient->getProfileOBJ_analys()->getStoreBuffPtr());
        setup->set_url_host(host);
        setup->set_url_port(port);
    }
    unsigned uiPort() const { return ntohs(m_frame->ipc().localAddr().sin_port); }
    // A unit from a loopback socket of its own to the frame's.
    void sendUnit(int type, uint32_t cookie, int size)
    {
        std::vector<unsigned char> u(KESTA_IPC_HEADER_SIZE + size, 0);
        kesta_ipc_put_header(u.data(), type, 1002, cookie, static_cast<uint32_t>(size));
        u[KESTA_IPC_HEADER_SIZE] = 9;  // a probe report of nine channels
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to = m_frame->ipc().localAddr();
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sendto(fd, u.data(), u.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        close(fd);
    }
    // Receive steps until pred holds, at most 5 s (or for the whole wait
    // when it never does).
    bool receiveUntil(const std::function<bool()>& pred, int ms = 5000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(20000);
            pump();
        }
        return true;
    }
};

}  // namespace iptvtest
