// CClientOBJ_base: the base of every client object of the user interface.
// A client object keeps the last reports of one feature or port; the objects
// form a tree under the root client, linked into their owner's lists.
//
// The IPC tunnel: a private UDP socket through which a client sends a
// command straight to a daemon (10100 to 10299 the network daemon, the rest
// of 10000 to 19999 the engine daemon) and, for the few exchanges that must
// end before the caller goes on, waits for the report itself. A tunnel takes
// units only from the daemon it sent to; a unit from elsewhere is dropped.
// sendTestCommand is the other road: it hands the command to the frame,
// whose report arrives later at a window.
//
// Operations return 0 or -1, the first failed step logged as
// "done!(ret=%d)" (QOIPC_DBGLEVEL): 1 to 5 bad arguments (4 also a payload
// above KESTA_IPC_MAX_PAYLOAD, or a command without destination), 11 no
// socket, 21 bind, send unit not grown or short read, 22 bad magic, 23 bad
// length, 101 no report before the deadline.
//
// Client objects are used by the user-interface thread. The shared send
// unit is the one state the tunnel shares between callers: each send holds
// its lock from the size check until the datagram is handed to the system.
#pragma once

#include "client/ClientList.h"
#include "client/IPCDeadline.h"
#include "client/IPCTunnelPeer.h"
#include "client/IpcUnit.h"

#include <cstdint>
#include <netinet/in.h>
#include <type_traits>

class CStoreOBJ_base;
class CWnd;

// What the frame offers for a test command: the frame's own test-command
// call (the window that gets the report; none: the frame).
using PFN_QOTESTCOMMAND = int (*)(int type, int port, void* data, int size, CWnd* reply);

class CClientOBJ_base : protected stClientListLink {
public:
    // Keeps port only when it is above 0; reads QOIPC_DBGLEVEL.
    explicit CClientOBJ_base(int port);
    // Unlinks the object from the list it is on.
    virtual ~CClientOBJ_base();
    CClientOBJ_base(const CClientOBJ_base&) = delete;
    CClientOBJ_base& operator=(const CClientOBJ_base&) = delete;

    virtual CStoreOBJ_base* getProfileOBJ();
    virtual CStoreOBJ_base* getResultOBJ();
    // Takes one report; the base ignores it. 0.
    virtual int addDataReport(int port, int type, const void* data, int size);
    virtual int onInitOBJ(const void* init);
    virtual int onCleanOBJ();

    int getPortID() const { return m_iPortID; }
    // Owners call initOBJ once after construction and cleanOBJ before
    // deletion; both call their hook and answer 0.
    int initOBJ(const void* init);
    int cleanOBJ();

    // Cleans and deletes the object in a slot and empties it; what cleanOBJ
    // answered, 0 for an empty slot.
    template <class T>
    static int cleanSubOBJ(T** slot)
    {
        static_assert(std::is_base_of<CClientOBJ_base, T>::value, "a client object");
        if (!slot || !*slot)
            return 0;
        const int ret = (*slot)->cleanOBJ();
        delete *slot;
        *slot = nullptr;
        return ret;
    }
    // The same for a store object (its cleanup, then delete); 0.
    template <class T>
    static int cleanStoreOBJ(T** slot)
    {
        if (!slot || !*slot)
            return 0;
        destroyStoreOBJ(*slot);
        *slot = nullptr;
        return 0;
    }

    // The object's list link (null for null), and the object that owns a
    // link (null for null or for the list's head).
    static stClientListLink* OBJ2List(CClientOBJ_base* object);
    static CClientOBJ_base* List2OBJ(stClientListLink* link, stClientListLink* head);

    // ---- the tunnel (ClientTunnel.cpp) ----

    // An IPv4 datagram socket on an ephemeral port: bound to 127.0.0.1 when
    // the daemon (without one: every daemon set) is on loopback, else to
    // any address. The socket, or -1.
    static int openIPCTunnel(const sockaddr_in* daemon = nullptr);
    // Closes a socket of 0 or more; 0.
    static int closeIPCTunnel(int socket);
    // One unit built in the shared send unit, to the daemon of the type.
    static int sendIPCTunnel(int socket, int type, int port, uint32_t cookie, const void* data, int size);
    // Waits up to timeout microseconds; *ready tells whether the socket is
    // readable. 0.
    static int waitIPCTunnel(int socket, int timeout, int* ready);
    // Reads one datagram (cut to size) into buffer and checks it; the
    // payload points 32 bytes into buffer. from (when given) gets the source.
    static int recvIPCTunnel(int socket, void* buffer, int size, int* type, int* port, uint32_t* cookie, void** payload,
                             int* payloadSize, sockaddr_in* from = nullptr);
    // The next well-formed unit the peer accepts, waited for in slices up to
    // the deadline: 0 with its fields (the payload in buffer), 101 once the
    // deadline has passed.
    static int recvIPCTunnelFrom(int socket, CIPCTunnelPeer& peer, const CIPCDeadline& deadline, void* buffer, int size,
                                 int* type, int* port, void** payload, int* payloadSize);
    // A command and the first well-formed unit its daemon sends back, on a
    // tunnel of its own, within timeout microseconds (negative: 500,000);
    // the report lies in buffer.
    static int sendrecvIPCTunnel(int level, int timeout, int type, int port, const void* data, int size, void* buffer,
                                 int bufferSize, int* reportType, int* reportPort, void** payload, int* payloadSize);
    static bool isEngineCmd(int port, int type);
    static bool isNetworkCmd(int port, int type);
    // The daemon a command of the type goes to; null for none.
    static const sockaddr_in* daemonOf(int type);

    // Hands the command to the frame (through the hook it set) with the
    // window that is to get the report; nothing without a frame. 0.
    static int sendTestCommand(int type, int port, void* data, int size, CWnd* reply);
    // The frame sets its test-command call here, and null when it goes.
    static void setTestCommandHook(PFN_QOTESTCOMMAND hook);
    static PFN_QOTESTCOMMAND getTestCommandHook();

    // The client's, the engine daemon's and the network daemon's addresses,
    // null until the root client points them at its own; a null daemon
    // address disables that destination.
    static sockaddr_in* g_pClientAddr;
    static sockaddr_in* g_pEngineAddr;
    static sockaddr_in* g_pNetworkAddr;
    static int32_t QOIPC_DBGLEVEL;

private:
    static void destroyStoreOBJ(CStoreOBJ_base* object);

    int32_t m_iPortID;
};
