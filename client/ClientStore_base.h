// CClientStore_base: one store object and a current name, and the four
// user-level operations on it (load, save, list, delete), run on the
// object's own files or, where isStoreOnServer says so, on a store server
// over a TCP connection opened for the one operation. A successful
// operation raises its notify hook; every operation answers 0, a failure
// shows only in its error line "... store failed!(ret=%d)": 12 no store
// object, 21 socket, 22 connect, 31 no default contents, 32 the local
// operation, 33 the server operation.
//
// A connect, send or receive that takes longer than g_iServerTimeoutMs
// fails (22 for the connect, 33 for the exchange), so a silent server never
// hangs the user-interface thread for longer.
#pragma once

#include <cstdint>
#include <netinet/in.h>

class CStoreOBJ_base;

// Room of the current name; a longer name is cut.
constexpr int KESTA_STORECLIENT_NAME_SIZE = 256;

class CClientStore_base {
public:
    // The store object stays its creator's.
    explicit CClientStore_base(CStoreOBJ_base* store);
    virtual ~CClientStore_base();
    CClientStore_base(const CClientStore_base&) = delete;
    CClientStore_base& operator=(const CClientStore_base&) = delete;

    // 0 (never on a server) with a cleared address.
    virtual int isStoreOnServer(int port, int type, sockaddr_in* address);
    virtual int notifyStoreDeleted();
    virtual int notifyStoreListed();
    virtual int notifyStoreLoaded();
    virtual int notifyStoreSaved();

    CStoreOBJ_base* getExecStoreOBJ() { return m_pStoreOBJ; }
    // Binds another object (or none) for the operations from now on.
    void setExecStoreOBJ(CStoreOBJ_base* store) { m_pStoreOBJ = store; }
    const char* getCurrentName() const { return m_szName; }

    // Null or "" loads "Default" (no server); a name that cannot be loaded
    // falls back to the default contents.
    int loadStore(const char* name);
    // Null, "" and "Default" are saved as "Last configuration".
    int saveStore(const char* name);
    int listStore();
    // Null deletes the current name.
    int deleteStore(const char* name);

    // Milliseconds a connect, send or receive may take.
    static int32_t g_iServerTimeoutMs;

private:
    enum class EOp { Load, Save, List, Delete };
    // Steps 2 to 5 of every operation; the failed step or 0.
    int run(EOp op, const char* name);
    int runLoad(int socket, bool server);
    void setName(const char* name);
    void takeStoreName();

    CStoreOBJ_base* m_pStoreOBJ;
    char m_szName[KESTA_STORECLIENT_NAME_SIZE] = {};
};
