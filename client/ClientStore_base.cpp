#include "client/ClientStore_base.h"

#include "base/qolog.h"
#include "store/StoreOBJ_base.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

int32_t CClientStore_base::g_iServerTimeoutMs = 5000;

namespace {

const char kDefault[] = "Default";
const char kLastConfiguration[] = "Last configuration";

bool isDefaultName(const char* name)
{
    return std::strcmp(name, kDefault) == 0;
}

void setIoTimeout(int socket, int ms)
{
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// A connect that gives up after ms: 0, or -1.
int connectWithin(int socket, const sockaddr_in& address, int ms)
{
    const int flags = fcntl(socket, F_GETFL);
    if (flags < 0 || fcntl(socket, F_SETFL, flags | O_NONBLOCK) < 0)
        return -1;
    int ret = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (ret < 0 && errno == EINPROGRESS) {
        pollfd p = {socket, POLLOUT, 0};
        int n;
        do
            n = poll(&p, 1, ms);
        while (n < 0 && errno == EINTR);
        int error = 0;
        socklen_t len = sizeof error;
        ret = n == 1 && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0 ? 0 : -1;
    }
    if (ret == 0 && fcntl(socket, F_SETFL, flags) < 0)
        ret = -1;
    return ret;
}

}  // namespace

CClientStore_base::CClientStore_base(CStoreOBJ_base* store) : m_pStoreOBJ(store) {}

CClientStore_base::~CClientStore_base() = default;

int CClientStore_base::isStoreOnServer(int, int, sockaddr_in* address)
{
    if (address)
        std::memset(address, 0, sizeof *address);
    return 0;
}

// clang-format off
int CClientStore_base::notifyStoreDeleted() { return 0; }
int CClientStore_base::notifyStoreListed() { return 0; }
int CClientStore_base::notifyStoreLoaded() { return 0; }
int CClientStore_base::notifyStoreSaved() { return 0; }
// clang-format on

void CClientStore_base::setName(const char* name)
{
    std::snprintf(m_szName, sizeof m_szName, "%s", name);
}

void CClientStore_base::takeStoreName()
{
    setName(m_pStoreOBJ->getStoreNamePtr());
}

int CClientStore_base::loadStore(const char* name)
{
    setName(name && *name ? name : kDefault);
    const int ret = run(EOp::Load, m_szName);
    if (ret != 0)
        quorlog(0, "load store failed!(ret=%d)", ret);
    return 0;
}

int CClientStore_base::saveStore(const char* name)
{
    setName(name && *name && !isDefaultName(name) ? name : kLastConfiguration);
    const int ret = run(EOp::Save, m_szName);
    if (ret != 0)
        quorlog(0, "save store failed!(ret=%d)", ret);
    return 0;
}

int CClientStore_base::listStore()
{
    const int ret = run(EOp::List, m_szName);
    if (ret != 0)
        quorlog(0, "list store failed!(ret=%d)", ret);
    return 0;
}

int CClientStore_base::deleteStore(const char* name)
{
    if (name)
        setName(name);
    const int ret = run(EOp::Delete, m_szName);
    if (ret != 0)
        quorlog(0, "delete store failed!(ret=%d)", ret);
    return 0;
}

int CClientStore_base::run(EOp op, const char* name)
{
    if (!m_pStoreOBJ)
        return 12;
    sockaddr_in address{};
    const bool defaultLoad = op == EOp::Load && isDefaultName(name);
    const bool server =
        !defaultLoad && isStoreOnServer(m_pStoreOBJ->getStorePortID(), m_pStoreOBJ->getStoreType(), &address) != 0;
    int socket = -1;
    int ret = 0;
    if (server) {
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return 21;
        if (connectWithin(socket, address, g_iServerTimeoutMs) != 0) {
            ::close(socket);
            return 22;
        }
        setIoTimeout(socket, g_iServerTimeoutMs);
    }
    const int failed = server ? 33 : 32;
    switch (op) {
    case EOp::Load: ret = runLoad(socket, server); break;
    case EOp::Save:
        ret = (server ? m_pStoreOBJ->saveToServer(socket, name) : m_pStoreOBJ->saveStore(name)) == 0 ? 0 : failed;
        if (ret == 0) {
            takeStoreName();
            notifyStoreSaved();
        }
        break;
    case EOp::List:
        ret = (server ? m_pStoreOBJ->listFromServer(socket) : m_pStoreOBJ->listStore()) == 0 ? 0 : failed;
        if (ret == 0)
            notifyStoreListed();
        break;
    case EOp::Delete:
        ret = (server ? m_pStoreOBJ->deleteOnServer(socket, name) : m_pStoreOBJ->deleteStore(name)) == 0 ? 0 : failed;
        if (ret == 0)
            notifyStoreDeleted();
        break;
    }
    if (socket >= 0)
        ::close(socket);
    return ret;
}

int CClientStore_base::runLoad(int socket, bool server)
{
    if (isDefaultName(m_szName)) {
        if (m_pStoreOBJ->initDefault() != 0)
            return 31;
    } else if ((server ? m_pStoreOBJ->loadFromServer(socket, m_szName) : m_pStoreOBJ->loadStore(m_szName)) != 0) {
        quorlog(1, server ? "load store(%s) from server failed!" : "load store(%s) from local failed!", m_szName);
        if (m_pStoreOBJ->initDefault() != 0)
            return server ? 33 : 32;
        quorlog(1, "use default store as store(%s)", m_szName);
    }
    takeStoreName();
    notifyStoreLoaded();
    return 0;
}
