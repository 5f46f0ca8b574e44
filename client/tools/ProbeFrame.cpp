#include "client/tools/ProbeFrame.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"

#include <chrono>

namespace {

CProbeFrame* s_pFrame = nullptr;

bool fromDaemon(const sockaddr_in& from)
{
    for (const sockaddr_in* d : {CClientOBJ_base::g_pEngineAddr, CClientOBJ_base::g_pNetworkAddr})
        if (d && d->sin_addr.s_addr == from.sin_addr.s_addr && d->sin_port == from.sin_port)
            return true;
    return false;
}

}  // namespace

CProbeFrame::CProbeFrame()
    : m_iSocket(CClientOBJ_base::openIPCTunnel()), m_pfnPrevious(CClientOBJ_base::getTestCommandHook())
{
    s_pFrame = this;
    CClientOBJ_base::setTestCommandHook(onTestCommand);
}

CProbeFrame::~CProbeFrame()
{
    CClientOBJ_base::setTestCommandHook(m_pfnPrevious);
    s_pFrame = nullptr;
    CClientOBJ_base::closeIPCTunnel(m_iSocket);
}

int CProbeFrame::onTestCommand(int type, int port, void* data, int size, CWnd*)
{
    if (!s_pFrame)
        return -1;
    return CClientOBJ_base::sendIPCTunnel(s_pFrame->m_iSocket, type, port, 0, data, size < 0 ? 0 : size);
}

int CProbeFrame::sendHeartbeat()
{
    stIPC_heartbeat beat;
    beat.set_words(0, 1);
    return CClientOBJ_base::sendIPCTunnel(m_iSocket, 10000, 0, 0, beat.data(), stIPC_heartbeat::kSize);
}

bool CProbeFrame::pump(int ms, const std::function<bool(const SArrival&)>& done)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    static unsigned char buffer[65536];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        int ready = 0;
        CClientOBJ_base::waitIPCTunnel(m_iSocket, static_cast<int>(left < 100000 ? left : 100000), &ready);
        if (!ready)
            continue;
        int type = 0, port = 0, size = 0;
        void* payload = nullptr;
        sockaddr_in from{};
        if (CClientOBJ_base::recvIPCTunnel(m_iSocket, buffer, sizeof buffer, &type, &port, nullptr, &payload, &size,
                                           &from) != 0 ||
            !fromDaemon(from))
            continue;
        const auto* p = static_cast<unsigned char*>(payload);
        SArrival unit{type, port, std::vector<unsigned char>(p, p + size)};
        route(unit);
        m_arrivals.push_back(unit);
        if (done && done(m_arrivals.back()))
            return true;
    }
}

void CProbeFrame::route(const SArrival& unit)
{
    CKestaClient* root = g_pKestaClient;
    if (!root)
        return;
    const void* data = unit.payload.empty() ? nullptr : unit.payload.data();
    const int size = static_cast<int>(unit.payload.size());
    if (unit.type == 20000 || unit.type == 20003 || unit.type == 20006 || unit.type == 20085)
        root->addDataReport(unit.port, unit.type, data, size);
    else if (unit.type >= 20100 && unit.type <= 20299) {
        if (CKestaNetClient* net = root->getNetClientOBJ(unit.port))
            net->addDataReport(unit.port, unit.type, data, size);
    } else if (unit.type >= 20500 && unit.type <= 20599) {
        if (CKestaClientOBJ_base* bth = root->getBthClientOBJ())
            bth->addDataReport(unit.port, unit.type, data, size);
    }
}
