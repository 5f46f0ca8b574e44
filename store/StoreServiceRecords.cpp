#include "store/StoreServiceRecords.h"

#include "store/StoreWire.h"

#include <cstring>

void qostore_request_pack(const stIPC_store_request& r, unsigned char out[QOSTORE_REQUEST_SIZE])
{
    qostore_put32(out + 0, r.port_id);
    qostore_put32(out + 4, r.store_type);
    qostore_put32(out + 8, r.request_code);
    std::memcpy(out + 12, r.store_name, sizeof r.store_name);
}

void qostore_request_unpack(const unsigned char in[QOSTORE_REQUEST_SIZE], stIPC_store_request& r)
{
    r.port_id = qostore_get32(in + 0);
    r.store_type = qostore_get32(in + 4);
    r.request_code = qostore_get32(in + 8);
    qostore_get_name(in + 12, r.store_name, sizeof r.store_name);
}

namespace {

struct RequestSizes {
    int32_t code;
    size_t argument;
    size_t status;
};

constexpr RequestSizes kRequests[] = {
#define STORE_REQUEST(Code, Name, ArgumentBytes, StatusBytes) {Code, ArgumentBytes, StatusBytes},
#include "store/StoreRequests.def"
#undef STORE_REQUEST
};

const RequestSizes* sizesOf(int32_t code)
{
    for (const RequestSizes& r : kRequests)
        if (r.code == code)
            return &r;
    return nullptr;
}

}  // namespace

size_t qostore_argument_size(int32_t code)
{
    const RequestSizes* r = sizesOf(code);
    return r ? r->argument : 0;
}

size_t qostore_status_size(int32_t code)
{
    const RequestSizes* r = sizesOf(code);
    return r ? r->status : 0;
}
