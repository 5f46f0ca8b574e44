// What the platform frame does for the client objects, reduced to what a
// program without a window needs: one UDP socket for the asynchronous
// commands (the client objects' sendTestCommand lands here while the frame
// lives), and the reports that come back to it routed to the root client
// (20000, 20003, 20006, 20085), to the network client of their port
// (20100 to 20299) and to the Bluetooth client (20500 to 20599). Units from anywhere but the daemons are dropped.
#pragma once

#include "client/ClientOBJ_base.h"

#include <functional>
#include <vector>

class CProbeFrame {
public:
    // A unit as it arrived.
    struct SArrival {
        int type;
        int port;
        std::vector<unsigned char> payload;
    };

    // Opens the socket and takes the test-command hook.
    CProbeFrame();
    // Gives the hook back and closes the socket.
    ~CProbeFrame();
    CProbeFrame(const CProbeFrame&) = delete;
    CProbeFrame& operator=(const CProbeFrame&) = delete;

    int socket() const { return m_iSocket; }
    // The heartbeat {1, 0, 0} to the engine daemon.
    int sendHeartbeat();
    // Receives and routes for up to ms milliseconds, or until done says so
    // of an arrival; true when done did.
    bool pump(int ms, const std::function<bool(const SArrival&)>& done = nullptr);
    // Everything routed so far.
    const std::vector<SArrival>& arrivals() const { return m_arrivals; }

private:
    static int onTestCommand(int type, int port, void* data, int size, CWnd* reply);
    void route(const SArrival& unit);

    int m_iSocket = -1;
    PFN_QOTESTCOMMAND m_pfnPrevious = nullptr;
    std::vector<SArrival> m_arrivals;
};
