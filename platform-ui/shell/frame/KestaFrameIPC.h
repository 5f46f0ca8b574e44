// CKestaFrameIPC: the frame's IPC endpoints. Commands leave as units from
// the one UDP socket (or the module link); each receive step reads at most
// one datagram (and one stream chunk) and delivers its unit to the window its
// cookie names, or to the frame for cookie 0.
//
// The frame owns one and its IPC operations forward here; what a subclass of
// the frame may change (handleEngineData, handleModuleData, handleModuleIPC,
// handleModuleIPCErr) is asked of the frame, whose versions come back here.
// User-interface thread only.
#pragma once

#include "platform-ui/shell/frame/KestaIPCStream.h"

#include <cstdint>
#include <netinet/in.h>

class CIPCTunnelPeer;
class CKestaMainFrame;
struct UICOMMAND_MSG_LPARAM;

// A growing buffer of the IPC step.
struct stKestaUI_IPCBUFF {
    int32_t size;
    unsigned char* data;
};

class CKestaFrameIPC {
public:
    // Addresses in host order (0: the default), ports <= 0: the default.
    CKestaFrameIPC(CKestaMainFrame& frame, uint32_t engineAddr, int enginePort, uint32_t networkAddr, int networkPort);
    // Closes both links and frees the buffers.
    ~CKestaFrameIPC();
    CKestaFrameIPC(const CKestaFrameIPC&) = delete;
    CKestaFrameIPC& operator=(const CKestaFrameIPC&) = delete;

    int connectEngine();
    int disconnectEngine();
    int connectModule();
    int disconnectModule();
    // Sends a command record; 1 when it was taken, 0 when refused.
    int send(const UICOMMAND_MSG_LPARAM* record);
    // One main-loop step: waits up to `wait` microseconds for a unit.
    int receive(int wait);
    int engineData(const unsigned char* data, int size);
    int moduleData(const unsigned char* data, int size);
    int moduleUnit(const unsigned char* unit);
    int moduleError();

    // 0; a buffer grows to the next power of two that holds `size`, and
    // `size` <= 0 frees it.
    static int expandIPCBuff(stKestaUI_IPCBUFF* buffer, int size);

    const sockaddr_in& localAddr() const { return m_stLocalAddr; }
    const sockaddr_in& engineAddr() const { return m_stEngineAddr; }
    const sockaddr_in& networkAddr() const { return m_stNetworkAddr; }
    void setModuleAddr(const sockaddr_in& addr) { m_stModuleAddr = addr; }
    int moduleSocket() const { return m_iModuleSocket; }
    const CKestaIPCStream& moduleStream() const { return m_stream; }
    // While a page runs the IPTV analyser (its reply token; 0: none), the
    // analyser's reports to that page are taken from any loopback port.
    void setAnalyserToken(uint32_t token) { m_uAnalyserToken = token; }

private:
    // Routes one checked unit by its cookie; `source` names the link.
    int deliver(const unsigned char* unit, const char* source);
    bool fromDaemon(const sockaddr_in& from);
    bool fromAnalyser(const sockaddr_in& from, const unsigned char* data, size_t size) const;
    static int deliverModuleUnit(void* ipc, const unsigned char* unit);

    CKestaMainFrame& m_frame;
    stKestaUI_IPCBUFF m_stSendBuff{0, nullptr};
    stKestaUI_IPCBUFF m_stRecvBuff{0, nullptr};
    CKestaIPCStream m_stream;
    int m_iEngineSocket = -1;
    int m_iModuleSocket = -1;
    sockaddr_in m_stLocalAddr{};
    sockaddr_in m_stEngineAddr{};
    sockaddr_in m_stNetworkAddr{};
    // Kept for test-module links; nothing is opened to them.
    sockaddr_in m_stModuleAddr6015{};
    sockaddr_in m_stModuleAddr6016{};
    sockaddr_in m_stModuleAddr{};
    // Set while a unit is being delivered: a nested receive step reads nothing.
    int m_bDelivering = 0;
    // Sources other than the daemons, logged once each.
    CIPCTunnelPeer* m_pStrangers = nullptr;
    uint32_t m_uAnalyserToken = 0;
};
