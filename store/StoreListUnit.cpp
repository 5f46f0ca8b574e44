#include "store/StoreListUnit.h"

#include "store/StoreWire.h"

#include <cstring>

void qostore_list_unit_pack(const qostore_list_unit& u, unsigned char out[QOSTORE_LIST_UNIT_SIZE])
{
    qostore_put32(out + 0, u.port);
    qostore_put32(out + 4, u.storetype);
    std::memcpy(out + 8, u.name, sizeof u.name);
    qostore_put32(out + 72, u.embed_flag);
    qostore_put32(out + 76, u.lock_flag);
    qostore_put32(out + 80, u.encrypt_flag);
    qostore_put32(out + 84, u.save_date);
    qostore_put32(out + 88, u.save_size);
    qostore_put32(out + 92, u.flag_add1);
    qostore_put32(out + 96, u.flag_add2);
}

void qostore_list_unit_unpack(const unsigned char in[QOSTORE_LIST_UNIT_SIZE], qostore_list_unit& u)
{
    u.port = qostore_get32(in + 0);
    u.storetype = qostore_get32(in + 4);
    qostore_get_name(in + 8, u.name, sizeof u.name);
    u.embed_flag = qostore_get32(in + 72);
    u.lock_flag = qostore_get32(in + 76);
    u.encrypt_flag = qostore_get32(in + 80);
    u.save_date = qostore_get32(in + 84);
    u.save_size = qostore_get32(in + 88);
    u.flag_add1 = qostore_get32(in + 92);
    u.flag_add2 = qostore_get32(in + 96);
}
