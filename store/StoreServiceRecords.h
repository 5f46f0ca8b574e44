// Records of the store service: the request, its argument and status sizes.
// Every record is little-endian int32 words and name fields, no padding,
// written and read field by field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

enum EStoreRequest : int32_t {
#define STORE_REQUEST(Code, Name, ArgumentBytes, StatusBytes) eStoreReq##Name = Code,
#include "store/StoreRequests.def"
#undef STORE_REQUEST
};

struct stIPC_store_request {
    int32_t port_id;
    int32_t store_type;
    int32_t request_code;
    char store_name[64];
};

constexpr size_t QOSTORE_REQUEST_SIZE = 76;
// Largest argument and status records of the table.
constexpr size_t QOSTORE_ARGUMENT_MAX = std::max({
#define STORE_REQUEST(Code, Name, ArgumentBytes, StatusBytes) size_t{ArgumentBytes},
#include "store/StoreRequests.def"
#undef STORE_REQUEST
});
constexpr size_t QOSTORE_STATUS_MAX = std::max({
#define STORE_REQUEST(Code, Name, ArgumentBytes, StatusBytes) size_t{StatusBytes},
#include "store/StoreRequests.def"
#undef STORE_REQUEST
});
// Transfers of serialised content go in pieces of this size.
constexpr size_t QOSTORE_PIECE_SIZE = 1024;

void qostore_request_pack(const stIPC_store_request& request, unsigned char out[QOSTORE_REQUEST_SIZE]);
// The name is cut at byte 63.
void qostore_request_unpack(const unsigned char in[QOSTORE_REQUEST_SIZE], stIPC_store_request& request);

// Sizes of a request's argument and status records; 0 for an unknown code.
size_t qostore_argument_size(int32_t code);
size_t qostore_status_size(int32_t code);
