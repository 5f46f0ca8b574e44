// What every Bluetooth page uses to show and test device addresses and the
// service records of a paired device. A device address is 6 bytes, least
// significant first; its display form prints byte 5 first.
//
// The helpers that answer a text keep it in a static buffer that their next
// call overwrites: they serve the user-interface thread alone.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <cstddef>
#include <cstdint>

// SDP data element types of a service-class UUID.
enum {
    KESTA_BTH_UUID16 = 0x19,
    KESTA_BTH_UUID32 = 0x1A,
    KESTA_BTH_UUID128 = 0x1C,
};

// Service classes the pages look for.
enum {
    KESTA_BTH_SRVCLASS_DIALUP = 0x1103,
    KESTA_BTH_SRVCLASS_PAN_GN = 0x1117,
};

// The result of an OBEX file transfer; only its overall status is asked for.
struct stIPC_bthobexfile_result;

// "06-05-04-03-02-01" of the bytes 01 to 06; "" for a null address.
const char* _bth_bdaddr_to_str(const uint8_t* bdaddr);
// Six bytes (in an 8-byte buffer) from "X-X-X-X-X-X" or "X:X:X:X:X:X", the
// first group in byte 5, each group cut to its low 8 bits; all zero for a
// null text or one of neither form.
const uint8_t* _bth_str_to_bdaddr(const char* text);
// 1 when the address is given and not all zero, else 0.
int _bth_badddr_isvalid(const uint8_t* bdaddr);
// The same test on the pair record's device; 0 for a null record.
int _bth_pair_badddr_isvalid(const stIPC_bthpair_setting* pair);
// The same two into the caller's buffers (text of 32 bytes, 6 bytes), for
// the stored forms, which a store-service thread may write and read.
constexpr size_t KESTA_BTH_BDADDR_TEXT_SIZE = 32;
void kesta_bth_bdaddr_format(const uint8_t* bdaddr, char* text);
void kesta_bth_bdaddr_parse(const char* text, uint8_t* bdaddr);
// Always "".
const char* _bth_obexfile_overallstat(const stIPC_bthobexfile_result* result);

// 1 when the record offers dial-up networking (a 16- or 32-bit UUID 0x1103
// among its first four classes, with RFCOMM), its RFCOMM channel then in
// *channel; else 0. *channel (when given) is -1 first. 0 for a null record.
int _bthsrv_is_dialupsrv(const qo_sdpsrv_record* record, int* channel);
// 1 when one of the record's first four classes is a 16- or 32-bit UUID
// 0x1117 (PAN group network), else 0; 0 for a null record.
int _bthsrv_is_pansrv(const qo_sdpsrv_record* record);

// One row of a UUID name table; a table ends with a row of UUID 0.
struct stBthServiceClass {
    uint32_t uuid;
    const char* name;
};
// The service classes of BthServiceClasses.def and the end row.
extern const stBthServiceClass g_stBthServiceClasses[];

// The hex form of the UUID into text, cut to size: "%.4x" 16-bit, "%.8x"
// 32-bit, "%.8x-%.4x-%.4x-%.4x-%.8x%.4x" 128-bit; 0. "Type of UUID (%x)
// unknown." and -1 for another type, "NULL" and -2 for a null UUID.
int sdp_uuid2strn(const qo_uuid_t* uuid, char* text, size_t size);
// The name of the first row of value before the end row; "" for none.
const char* string_lookup(const stBthServiceClass* table, uint32_t value);
// A 16- or 32-bit UUID's name in table ("" unknown), a 128-bit UUID's hex
// form; 0. "Type of UUID (0x%x) unknown." and -1 for another type, "NULL"
// and -2 for a null UUID. Cut to size.
int uuid2str(const stBthServiceClass* table, const qo_uuid_t* uuid, char* text, size_t size);
// "Dialup Networking (0x1103)", " (0x1234)" for an unknown class,
// "Class UUID 128: (0x...)" for a 128-bit UUID.
const char* _bth_srvclass2str(const qo_uuid_t* uuid);
