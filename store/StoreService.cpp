// Store service, server side. Every handler echoes the request, reads its
// argument, makes a store object through the factory, performs the
// operation and answers with a status. Steps: 1 refused name (nothing
// sent), 12 echo not sent, 15 argument short or bad, 21 no store object,
// 31 the operation failed, 35 the status or data not sent, and for load
// 39 to 42 and for save 41 to 52 (then no status is sent).
#include "store/StoreManager_base.h"

#include "store/StoreDebug.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"

#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The object's own cleanup must run before delete, and through StoreObjPtr this happens on every
// way out of a handler. unique_ptr does not call the deleter for null, so obj needs no check here.
struct StoreObjDelete {
    void operator()(CStoreOBJ_base* obj) const
    {
        obj->cleanup();
        delete obj;
    }
};
using StoreObjPtr = std::unique_ptr<CStoreOBJ_base, StoreObjDelete>;

// The status of a request: ok, noobject, then the request's own words and
// zeros up to its size.
bool sendStatus(int socket, int32_t code, int ok, int noobject, std::initializer_list<int32_t> words = {})
{
    // Starts as zeros, so words a caller leaves out go out as 0. The words must fit within the
    // status size of the code.
    unsigned char status[QOSTORE_STATUS_MAX] = {};
    const size_t size = qostore_status_size(code);
    qostore_put32(status, ok);
    qostore_put32(status + 4, noobject);
    // The first two words take bytes 0 to 7. For load, {0, 500} puts 0 at byte 8 and 500 at byte
    // 12, where clientLoad reads the length.
    size_t at = 8;
    for (const int32_t w : words) {
        qostore_put32(status + at, w);
        at += 4;
    }
    return qostore_send_all(socket, status, size);
}

// Echo and argument, the first steps of every handler: 0, 12 or 15.
int beginRequest(int socket, const stIPC_store_request& request, int32_t code, unsigned char* argument)
{
    stIPC_store_request echo = request;
    // The echo is the request as received, but with the code of the handler that took it.
    echo.request_code = code;
    unsigned char out[QOSTORE_REQUEST_SIZE];
    qostore_request_pack(echo, out);
    if (!qostore_send_all(socket, out, sizeof out))
        return 12;
    // The argument's size follows from the code alone, so both ends must agree on it; a short read
    // ends the request with 15.
    const size_t size = qostore_argument_size(code);
    return qostore_recv_full(socket, argument, size) == size ? 0 : 15;
}

// The factory's object for the request; when there is none the status says
// so and the step is 21.
int makeObject(CStoreManager_base& manager, int socket, const stIPC_store_request& request, int32_t code,
               StoreObjPtr& obj)
{
    // The factory chooses by port and type, and obj takes over ownership of what it returns.
    obj.reset(manager.allocStoreOBJ(request.port_id, request.store_type));
    if (obj)
        return 0;
    // The result of this send is not looked at, because the request has already failed with 21.
    sendStatus(socket, code, 0, 1);
    return 21;
}

// The steps every handler shares: the name check (1, for requests on a
// name), echo (12), argument (15, also when argumentOk refuses it) and
// object (21); then operation(obj, argument) answers and gives its step.
template <typename Operation>
int serve(CStoreManager_base& manager, int level, int socket, const stIPC_store_request& request, int32_t code,
          bool named, bool (*argumentOk)(const unsigned char*), Operation operation)
{
    storelog(level, 0, "start ...");
    // Zeroed and large enough for the largest argument, so bytes beyond this code's own argument
    // read as 0.
    unsigned char argument[QOSTORE_ARGUMENT_MAX] = {};
    StoreObjPtr obj;
    // Each step runs only while step is 0, so the first failure is the one logged and returned. A
    // refused name stops before the echo, with the argument still unread on the socket. A request
    // without a name skips the check.
    int step = !named || qostore_name_ok(request.store_name) ? 0 : 1;
    if (step == 0)
        step = beginRequest(socket, request, code, argument);
    // The echo has gone out and the argument has been taken off the socket by now, but no status
    // follows a refusal here.
    if (step == 0 && argumentOk && !argumentOk(argument))
        step = 15;
    if (step == 0)
        step = makeObject(manager, socket, request, code, obj);
    if (step == 0)
        step = operation(*obj, argument);
    storelog(level, 0, "done(ret=%d)!", step);
    // The exact step shows only in the log; callers learn just 0 or -1.
    return step ? -1 : 0;
}

// Requests whose status carries only ok and noobject.
template <typename Operation>
int serveSimple(CStoreManager_base& manager, int level, int socket, const stIPC_store_request& request, int32_t code,
                Operation operation)
{
    return serve(manager, level, socket, request, code, true, nullptr,
                 [&](CStoreOBJ_base& obj, const unsigned char* argument) {
                     const bool ok = operation(obj, argument) == 0;
                     // A status that cannot be sent gives 35 even when the operation failed as
                     // well; 31 means that the failure was reported to the client.
                     if (!sendStatus(socket, code, ok ? 1 : 0, 0))
                         return 35;
                     return ok ? 0 : 31;
                 });
}

bool lengthOk(const unsigned char* argument)
{
    // The length is the second word, bytes 4 to 7. It is signed on the wire, so a negative value
    // is refused before it is used as a byte count; 0 is accepted.
    return qostore_get32(argument + 4) >= 0;
}

}  // namespace

// Serves one request per call. It gives -1 only when the fixed-size request does not arrive whole;
// a handler's failure and an unknown code are logged and still give 0.
int CStoreManager_base::execStoreService(int level, int socket)
{
    unsigned char in[QOSTORE_REQUEST_SIZE];
    if (qostore_recv_full(socket, in, sizeof in) != sizeof in) {
        storelog(level, 0, "err(code=%d)!", 1);
        return -1;
    }
    stIPC_store_request request;
    qostore_request_unpack(in, request);
    storelog(level, 0, "srv exec: port_id=%d, store_type=%d, store_name=\"%s\" ...", request.port_id,
             request.store_type, request.store_name);
    switch (request.request_code) {
// Each entry of the list becomes one case that calls execReq followed by the entry's Name, so a
// new entry needs a member function of that name. The two sizes are not used here.
#define STORE_REQUEST(Code, Name, ArgumentBytes, StatusBytes) \
    case Code:                                                \
        execReq##Name(level, socket, request);                \
        break;
#include "store/StoreRequests.def"
#undef STORE_REQUEST
    // Nothing is sent back for an unknown code, not even an echo.
    default: storelog(level, 0, "err: unknown request(%d)!", request.request_code); break;
    }
    return 0;
}

// The object loads the store, writes itself to a transfer file, and that file goes out behind the
// status. The file is finished before the status is sent because the status must name its length.
int CStoreManager_base::execReqLoad(int level, int socket, const stIPC_store_request& request)
{
    const int32_t code = eStoreReqLoad;
    return serve(*this, level, socket, request, code, true, nullptr, [&](CStoreOBJ_base& obj, const unsigned char*) {
        if (obj.loadStore(request.store_name) != 0) {
            // The words are the notexist flag and a length of 0; clientLoad logs the flag and
            // reads no file.
            sendStatus(socket, code, 0, 0, {1, 0});
            return 31;
        }
        CStoreTransferFile transfer;
        if (!transfer.make() || obj.serialize(transfer.path()) != 0)
            return 39;
        const int fd = ::open(transfer.path(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return 41;
        struct stat st;
        int step = 0;
        // The length travels as a signed 32-bit word, so a file above 2147483647 bytes is not
        // sent.
        if (::fstat(fd, &st) != 0 || st.st_size > INT32_MAX)
            step = 42;
        else if (!sendStatus(socket, code, 1, 0, {0, static_cast<int32_t>(st.st_size)}) ||
                 qostore_send_file(socket, fd) != st.st_size)
            step = 35;
        ::close(fd);
        return step;
    });
}

// The file is received whole, read into the object and only then stored. The ok status comes last,
// so a client that sees it knows saveStore succeeded.
int CStoreManager_base::execReqSave(int level, int socket, const stIPC_store_request& request)
{
    const int32_t code = eStoreReqSave;
    return serve(*this, level, socket, request, code, true, lengthOk,
                 [&](CStoreOBJ_base& obj, const unsigned char* argument) {
                     const int32_t length = qostore_get32(argument + 4);
                     CStoreTransferFile transfer;
                     // receive gives its own step when it fails, and that step is passed on
                     // unchanged.
                     if (const int step = transfer.receive(socket, length))
                         return step;
                     if (obj.deserialize(transfer.path(), request.store_name) != 0)
                         return 51;
                     if (obj.saveStore(request.store_name) != 0)
                         return 52;
                     return sendStatus(socket, code, 1, 0) ? 0 : 35;
                 });
}

// Listing works on no single store, so the name check is off; clientList sends an empty name.
int CStoreManager_base::execReqList(int level, int socket, const stIPC_store_request& request)
{
    const int32_t code = eStoreReqList;
    return serve(*this, level, socket, request, code, false, nullptr, [&](CStoreOBJ_base& obj, const unsigned char*) {
        if (obj.listStore() != 0) {
            sendStatus(socket, code, 0, 0, {0});
            return 31;
        }
        // The count goes out first and tells the client how many fixed-size units to read: with 3,
        // exactly three must follow. The loop stops at the first failed send and the result is 35.
        const int count = obj.getListSize();
        bool sent = sendStatus(socket, code, 1, 0, {count});
        for (int i = 0; sent && i < count; ++i) {
            qostore_list_unit unit;
            unsigned char out[QOSTORE_LIST_UNIT_SIZE];
            obj.getListUnit(i, &unit);
            qostore_list_unit_pack(unit, out);
            sent = qostore_send_all(socket, out, sizeof out);
        }
        return sent ? 0 : 35;
    });
}

int CStoreManager_base::execReqDelete(int level, int socket, const stIPC_store_request& request)
{
    return serveSimple(*this, level, socket, request, eStoreReqDelete,
                       [&](CStoreOBJ_base& obj, const unsigned char*) { return obj.deleteStore(request.store_name); });
}

int CStoreManager_base::execReqRename(int level, int socket, const stIPC_store_request& request)
{
    return serveSimple(*this, level, socket, request, eStoreReqRename,
                       [&](CStoreOBJ_base& obj, const unsigned char* argument) {
                           char newName[64];
                           // The new name begins behind the first word of the argument, at byte 4,
                           // where renameOnServer puts it. newName has the same 64 bytes as the
                           // name area there.
                           qostore_get_name(argument + 4, newName, sizeof newName);
                           return obj.renameStore(request.store_name, newName);
                       });
}

int CStoreManager_base::execReqLock(int level, int socket, const stIPC_store_request& request)
{
    // The argument is received by the shared steps but has no use for this operation.
    return serveSimple(*this, level, socket, request, eStoreReqLock,
                       [&](CStoreOBJ_base& obj, const unsigned char*) { return obj.lockStore(request.store_name); });
}

int CStoreManager_base::execReqUnLock(int level, int socket, const stIPC_store_request& request)
{
    return serveSimple(*this, level, socket, request, eStoreReqUnLock,
                       [&](CStoreOBJ_base& obj, const unsigned char*) { return obj.unlockStore(request.store_name); });
}

int CStoreManager_base::execReqChtime(int level, int socket, const stIPC_store_request& request)
{
    return serveSimple(*this, level, socket, request, eStoreReqChtime,
                       [&](CStoreOBJ_base& obj, const unsigned char* argument) {
                           // The time is the second word of the argument, at the offset
                           // chtimeOnServer writes.
                           return obj.chtimeStore(request.store_name, qostore_get32(argument + 4));
                       });
}
