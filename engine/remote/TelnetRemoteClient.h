// The remote-control TCP line server: one client at a time, a greeting on
// connect, lines ended by CR of at most 1023 bytes, every reply followed by
// LF CR. The replies of a line and its "OK" or "FAIL" leave together in one
// send once the line is answered; the answers of lines already waiting in the
// receive buffer may join them, and nothing waits past the next receive. A
// client that takes none of its answers for the send time-out is dropped, so
// that it cannot hold the port from the next one.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Socket.h"
#include "engine/core/Thread.h"
#include "engine/remote/RemoteClient.h"
#include "engine/remote/RemoteLineReader.h"

class CTelnetRemoteClient;

// Hands each reply and LF CR to its client's answer of the line; dropped
// without a connection.
class CTelnetRemoteWriter : public CRemoteWriter {
public:
    explicit CTelnetRemoteWriter(CTelnetRemoteClient* client) : m_pClient(client) {}

    void Write(const char* text) override;
    void Write(const std::string& text) override;

private:
    CTelnetRemoteClient* m_pClient;
};

class CTelnetRemoteClient : public CRemoteClient {
public:
    static const uint16_t kDefaultPort = 27015;
    // Settings read at construction: the local address to listen on (every
    // local address when unset or empty) and the peers accepted (any when
    // unset or empty): IPv4 addresses or address/prefix-length networks,
    // separated by commas or blanks.
    static const char* const kBindAddressEnv;
    static const char* const kAllowedPeersEnv;
    // Seconds a send may make no progress before the connection is closed
    // (a number above 0, fractions allowed; 10 when unset).
    static const char* const kSendTimeoutEnv;
    static constexpr unsigned long kDefaultSendTimeoutMs = 10000;
    // Pause before listening or accepting again after a failure.
    static const unsigned long kRetryPauseMs = 500;

    explicit CTelnetRemoteClient(CRemoteProcessor* processor);
    ~CTelnetRemoteClient() override;

    // Clears the run flag and ends a pending accept, read or send; a line
    // being processed is answered first. With wait, returns once the thread
    // has ended.
    void Stop(bool wait) override;
    // A non-null arg points to the uint16_t port to listen on. The answers
    // still gathered when the loop ends (":quit;") are sent before it returns.
    void Run(void* arg) override;
    bool getLine() override;
    CRemoteWriter* getWriter() override { return m_pWriter; }
    // Sends on the connection; false without one or when the send fails.
    virtual bool Send(const char* data, int length);
    // Appends one reply and its LF CR to the answer being gathered.
    void AddReply(const char* text, size_t length);

    bool ListenInit();
    bool ClientInit();

    // Settings; change them before the thread starts. A list with a malformed
    // entry is refused (false) and then no peer is accepted.
    void SetBindAddress(const char* address);
    bool SetAllowedPeers(const char* list);
    // Seconds as the setting gives them; a text that is no number above 0
    // (or beyond a day) is refused (false) and the time-out stays.
    bool SetSendTimeout(const char* seconds);
    void SetSendTimeoutMs(unsigned long ms) { m_nSendTimeoutMs = ms; }
    unsigned long getSendTimeoutMs() const { return m_nSendTimeoutMs; }
    uint16_t getPort() const { return m_nPort; }

private:
    struct SNetwork {
        uint32_t address;  // host order
        uint32_t mask;
    };

    // What the thread is blocked in, for Stop: only a receive or a send is
    // cut short; a line being processed is answered first.
    enum eIo { IO_BUSY, IO_RECEIVING, IO_SENDING };

    bool PeerAllowed(const CClientSocket& connection) const;
    // One receive on the connection; fails at once when stopping.
    int Receive(char* buffer, int length);
    // Sends the gathered answers. A peer that takes nothing for the send
    // time-out (while stopping, for a short while) loses its connection.
    void SendAnswers();
    void DropConnection();
    void DropListener();

    CTelnetRemoteWriter* m_pWriter;
    CClientSocket* m_pConnection;
    CListenSocket* m_pListener;
    COSMutex m_socketLock;    // serialises sends
    std::mutex m_stateMutex;  // the two socket pointers and m_eIo against Stop; never held while blocking
    eIo m_eIo;
    std::atomic<bool> m_bPeerStalled;  // a send was given up: the connection goes before the next line
    CRemoteLineReader m_reader;
    std::string m_answer;  // replies gathered since the last send (this client's thread)
    uint16_t m_nPort;
    std::string m_bindAddress;
    std::vector<SNetwork> m_peers;
    bool m_bPeersValid;
    unsigned long m_nSendTimeoutMs;
};
