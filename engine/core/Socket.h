#pragma once

// Thin wrappers over IPv4 TCP sockets. Neither destructor closes: closing is
// always explicit, so copies of a connected socket may be handed to threads.

#include <netinet/in.h>

#include <string>

class CListenSocket {
public:
    // bindAddress: dotted IPv4 address to listen on; none or "" means every
    // local address.
    explicit CListenSocket(unsigned short port, const char* bindAddress = nullptr);

    bool Initialise();
    bool Bind();
    bool Listen();
    void CloseSocket();
    void CleanUp();
    int getSocket() const { return m_socket; }

private:
    int m_socket;
    unsigned short m_port;
    sockaddr_in m_address;
    std::string m_bindAddress;
};

class CClientSocket {
public:
    CClientSocket();

    bool Accept(CListenSocket* listener);
    bool Connect(unsigned short port, const char* address);
    int Receive(char* buffer, int length);
    int getLine(char* buffer, int size);
    bool Send(const char* buffer, int length);
    bool Shutdown();
    void CloseSocket();
    void SetNoDelay(bool on);
    // Bounds every later Receive and Send call: one that waits longer than
    // ms without moving a byte fails with EAGAIN.
    void SetTimeout(unsigned long ms);
    int getSocket() const { return m_socket; }
    // Peer of an accepted connection (for the listener's peer filter).
    const sockaddr_in& getPeer() const { return m_peer; }

private:
    int m_socket;
    sockaddr_in m_peer;
};
