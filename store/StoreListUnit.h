// One stored name of a listing: what the store dialogs show, what the
// storage program prints and what the store service sends.
#pragma once

#include <cstddef>
#include <cstdint>

struct qostore_list_unit {
    int32_t port;        // store port id of the listing object
    int32_t storetype;   // its store type id
    char name[64];       // the stored name, zero-terminated; "Default" for the built-in default
    int32_t embed_flag;  // 1: the built-in default, not a file
    int32_t lock_flag;   // 1: the stored file has the sticky bit
    int32_t encrypt_flag;
    int32_t save_date;  // modification time, seconds since 1970
    int32_t save_size;  // bytes
    int32_t flag_add1;
    int32_t flag_add2;
};

// Size of the unit on the wire: little-endian words, no padding.
constexpr size_t QOSTORE_LIST_UNIT_SIZE = 100;

void qostore_list_unit_pack(const qostore_list_unit& unit, unsigned char out[QOSTORE_LIST_UNIT_SIZE]);
// The name is cut at byte 63, whatever the sender put there.
void qostore_list_unit_unpack(const unsigned char in[QOSTORE_LIST_UNIT_SIZE], qostore_list_unit& unit);
