// Store service, client side: one request per call on a connection the
// caller opened; everything is sent before the reply is read.
#include "store/StoreOBJ_base.h"

#include "store/StoreDebug.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/StoreServiceRecords.h"
#include "store/StoreWire.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name the request can carry whole.
bool sendableName(const char* name)
{
    // packRequest copies the name without a bound of its own, so names must pass this check before
    // they get there.
    return qostore_name_ok(name) && qostore_fits(name, 64);
}

void packRequest(int32_t port, int32_t type, int32_t code, const char* name, unsigned char* out)
{
    // Zeroed first, so a null name, as listing passes, leaves the name empty.
    stIPC_store_request request = {};
    request.port_id = port;
    request.store_type = type;
    request.request_code = code;
    if (name)
        std::memcpy(request.store_name, name, std::strlen(name) + 1);
    qostore_request_pack(request, out);
}

// The request with its argument record (zeros when none is given).
bool sendRequest(int socket, int32_t port, int32_t type, int32_t code, const char* name,
                 const unsigned char* argument = nullptr)
{
    // Request and argument go out in one send from one buffer. When no argument is given its bytes
    // are still sent, as zeros, because the server reads the full argument size for the code.
    unsigned char out[QOSTORE_REQUEST_SIZE + QOSTORE_ARGUMENT_MAX] = {};
    const size_t argumentSize = qostore_argument_size(code);
    packRequest(port, type, code, name, out);
    // argument must hold at least argumentSize bytes, since the size comes from the code and not
    // from the caller.
    if (argument)
        std::memcpy(out + QOSTORE_REQUEST_SIZE, argument, argumentSize);
    return qostore_send_all(socket, out, QOSTORE_REQUEST_SIZE + argumentSize);
}

bool recvEcho(int socket, stIPC_store_request& echo)
{
    unsigned char in[QOSTORE_REQUEST_SIZE];
    if (qostore_recv_full(socket, in, sizeof in) != sizeof in)
        return false;
    qostore_request_unpack(in, echo);
    return true;
}

bool recvStatus(int socket, int32_t code, unsigned char* status)
{
    // The caller's buffer must have room for the status of this code; the callers here use
    // QOSTORE_STATUS_MAX bytes.
    const size_t size = qostore_status_size(code);
    return qostore_recv_full(socket, status, size) == size;
}

}  // namespace

int CStoreOBJ_base::loadFromServer(int socket, const char* name)
{
    storelog(g_iStoreLoadDbgLevel, 0, "start ...");
    const int step = clientLoad(socket, name);
    storelog(g_iStoreLoadDbgLevel, 0, "done(ret=%d)!", step);
    return step ? -1 : 0;
}

// Reads the reply in the order the server sends it: echo, status, then the file's bytes. Each
// failure gives its own step, which loadFromServer logs and turns into -1.
int CStoreOBJ_base::clientLoad(int socket, const char* name)
{
    const int32_t code = eStoreReqLoad;
    stIPC_store_request echo;
    unsigned char status[QOSTORE_STATUS_MAX];
    if (!sendableName(name))
        return 1;
    if (!sendRequest(socket, m_iPortId, getStoreType(), code, name))
        return 15;
    if (!recvEcho(socket, echo))
        return 31;
    if (!recvStatus(socket, code, status))
        return 32;
    // The words are ok at byte 0, noobject at 4, notexist at 8 and the length at 12. The length is
    // used only after ok proved to be 1.
    const int32_t ok = qostore_get32(status);
    const int32_t length = qostore_get32(status + 12);
    if (ok != 1) {
        storelog(g_iStoreLoadDbgLevel, 0, "load store(%s) from server failed!", echo.store_name);
        storelog(g_iStoreLoadDbgLevel, 0, "    fail flags(noobject=%d,notexist=%d)!", qostore_get32(status + 4),
                 qostore_get32(status + 8));
        return 35;
    }
    if (length < 0)
        return 32;
    CStoreTransferFile transfer;
    if (const int step = transfer.receive(socket, length))
        return step;
    // The object is filled only from a file that arrived without error; a failure earlier leaves
    // it as it was.
    return deserialize(transfer.path(), name) == 0 ? 0 : 51;
}

int CStoreOBJ_base::saveToServer(int socket, const char* name)
{
    storelog(g_iStoreSaveDbgLevel, 0, "start ...");
    const int step = clientSave(socket, name);
    storelog(g_iStoreSaveDbgLevel, 0, "done(ret=%d)!", step);
    return step ? -1 : 0;
}

// Sends the request, its argument and the file, and only then reads echo and status. The request
// goes out alone because the argument must carry the file's size, which is known only once
// serialize has written it.
int CStoreOBJ_base::clientSave(int socket, const char* name)
{
    const int32_t code = eStoreReqSave;
    if (!sendableName(name))
        return 1;
    unsigned char out[QOSTORE_REQUEST_SIZE];
    packRequest(m_iPortId, getStoreType(), code, name, out);
    if (!qostore_send_all(socket, out, sizeof out))
        return 15;

    CStoreTransferFile transfer;
    if (!transfer.make() || serialize(transfer.path()) != 0)
        return 21;
    struct stat st;
    // The size must fit the signed 32-bit length word. From here on st.st_size is the number of
    // bytes promised to the server.
    if (::stat(transfer.path(), &st) != 0 || st.st_size > INT32_MAX)
        return 22;
    unsigned char argument[8] = {};
    // The first word stays 0 and the length goes to byte 4, where lengthOk and execReqSave read
    // it.
    qostore_put32(argument + 4, static_cast<int32_t>(st.st_size));
    if (!qostore_send_all(socket, argument, sizeof argument))
        return 15;
    const int fd = ::open(transfer.path(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 31;
    const int64_t sent = qostore_send_file(socket, fd);
    ::close(fd);
    // The server waits for exactly the announced length, so a shorter or longer transfer ends the
    // save before any reply is read.
    if (sent != st.st_size)
        return 39;

    stIPC_store_request echo;
    unsigned char status[QOSTORE_STATUS_MAX];
    if (!recvEcho(socket, echo))
        return 51;
    if (!recvStatus(socket, code, status))
        return 52;
    if (qostore_get32(status) != 1)
        return 55;
    // Reached only after the server reported the store as saved. The name is taken from the echo,
    // so it is the one the server worked with.
    onCommitOBJName(echo.store_name, 0, 0, 0);
    return 0;
}

int CStoreOBJ_base::listFromServer(int socket)
{
    storelog(g_iStoreListDbgLevel, 0, "start ...");
    // The old list goes first, so new units are not added to it. m_iListValid is set only after a
    // complete transfer; a list that breaks off may leave units behind without the flag being set
    // here.
    cleanupLIST();
    const int step = clientList(socket);
    if (step == 0)
        m_iListValid = 1;
    storelog(g_iStoreListDbgLevel, 0, "done(ret=%d)!", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::clientList(int socket)
{
    const int32_t code = eStoreReqList;
    stIPC_store_request echo;
    unsigned char status[QOSTORE_STATUS_MAX];
    if (!sendRequest(socket, m_iPortId, getStoreType(), code, nullptr))
        return 15;
    if (!recvEcho(socket, echo))
        return 31;
    if (!recvStatus(socket, code, status))
        return 32;
    // Read early but used only after ok was checked.
    const int32_t count = qostore_get32(status + 8);
    if (qostore_get32(status) != 1)
        return 35;
    if (count < 0)
        return 32;
    int32_t received = 0;
    // A short unit ends the loop early, and received then tells how far it came: with count 3 and
    // a broken second unit it is 1, which gives 42. A count of 0 reads nothing and succeeds.
    for (; received < count; ++received) {
        unsigned char in[QOSTORE_LIST_UNIT_SIZE];
        if (qostore_recv_full(socket, in, sizeof in) != sizeof in)
            break;
        qostore_list_unit u;
        qostore_list_unit_unpack(in, u);
        // A name the object refuses is left out, as in a listing.
        onAddListUnit(u.name, u.embed_flag, u.lock_flag, u.encrypt_flag, u.save_date, u.save_size);
    }
    return received < count ? 42 : 0;
}

// The shared exchange for requests answered by a status alone. A refused name or argument gives
// step 1 before anything is sent.
int CStoreOBJ_base::clientSimple(int socket, int32_t code, const char* name, const unsigned char* argument,
                                 bool argumentOk)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", name ? name : "");
    stIPC_store_request echo;
    unsigned char status[QOSTORE_STATUS_MAX];
    // The chain stops at the first failure, so status is read only after it was received in full.
    int step = 0;
    if (!sendableName(name) || !argumentOk)
        step = 1;
    else if (!sendRequest(socket, m_iPortId, getStoreType(), code, name, argument))
        step = 15;
    else if (!recvEcho(socket, echo))
        step = 31;
    else if (!recvStatus(socket, code, status))
        step = 32;
    else if (qostore_get32(status) != 1)
        step = 35;
    storelog(g_iStoreObjDbgLevel, 1, "done(ret=%d)!", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::deleteOnServer(int socket, const char* name)
{
    return clientSimple(socket, eStoreReqDelete, name, nullptr, true);
}

int CStoreOBJ_base::renameOnServer(int socket, const char* oldName, const char* newName)
{
    // 68 bytes are the unused first word and 64 for the name. A refused new name is not copied,
    // and newOk then makes clientSimple stop before sending.
    unsigned char argument[68] = {};
    const bool newOk = sendableName(newName);
    if (newOk)
        std::memcpy(argument + 4, newName, std::strlen(newName) + 1);
    return clientSimple(socket, eStoreReqRename, oldName, argument, newOk);
}

int CStoreOBJ_base::lockOnServer(int socket, const char* name)
{
    return clientSimple(socket, eStoreReqLock, name, nullptr, true);
}

int CStoreOBJ_base::unlockOnServer(int socket, const char* name)
{
    return clientSimple(socket, eStoreReqUnLock, name, nullptr, true);
}

int CStoreOBJ_base::chtimeOnServer(int socket, const char* name, long time)
{
    unsigned char argument[8] = {};
    // The time takes the second word; the first stays 0, as in the argument of a save.
    qostore_put32(argument + 4, static_cast<int32_t>(time));
    return clientSimple(socket, eStoreReqChtime, name, argument, true);
}
