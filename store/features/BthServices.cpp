// The service records of a paired device: which offers dial-up or PAN, and
// the names and hex forms of their service-class UUIDs. The hex forms are
// our own, so that no Bluetooth library is linked.
#include "store/features/KestaBthHelpers.h"

#include <cstdarg>
#include <cstdio>

namespace {

// A record holds four UUIDs, whatever its count says.
constexpr int kRecordUuids = 4;

int uuidCount(const qo_sdpsrv_record& r)
{
    const int n = r.uuid_num();
    return n < 0 ? 0 : n > kRecordUuids ? kRecordUuids : n;
}

uint32_t bigEndian(const uint8_t* at, int width)
{
    uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | at[i];
    return v;
}

// The value of a 16- or 32-bit UUID (host order on the unit, little-endian);
// false for another type.
bool shortValue(const qo_uuid_t& u, uint32_t* value)
{
    const uint8_t* v = u.value();
    if (u.type() == KESTA_BTH_UUID16) {
        *value = static_cast<uint32_t>(v[0] | v[1] << 8);
        return true;
    }
    if (u.type() == KESTA_BTH_UUID32) {
        *value = static_cast<uint32_t>(v[0]) | static_cast<uint32_t>(v[1]) << 8 | static_cast<uint32_t>(v[2]) << 16 |
                 static_cast<uint32_t>(v[3]) << 24;
        return true;
    }
    return false;
}

// The index of the first of the record's classes of that value, or -1.
int findClass(const qo_sdpsrv_record& r, uint32_t wanted)
{
    for (int i = 0; i < uuidCount(r); ++i) {
        uint32_t value = 0;
        if (shortValue(*r.uuids(i), &value) && value == wanted)
            return i;
    }
    return -1;
}

// snprintf into a buffer that may be missing.
__attribute__((format(printf, 3, 4))) void put(char* text, size_t size, const char* format, ...)
{
    if (!text || !size)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, size, format, args);
    va_end(args);
}

}  // namespace

const stBthServiceClass g_stBthServiceClasses[] = {
#define BTH_SERVICE_CLASS(uuid, name) {uuid, name},
#include "store/features/BthServiceClasses.def"
#undef BTH_SERVICE_CLASS
    {0, nullptr},
};

int _bthsrv_is_dialupsrv(const qo_sdpsrv_record* record, int* channel)
{
    if (channel)
        *channel = -1;
    if (!record || findClass(*record, KESTA_BTH_SRVCLASS_DIALUP) < 0 || !record->with_rfcomm())
        return 0;
    if (channel)
        *channel = record->rfcomm_chan();
    return 1;
}

int _bthsrv_is_pansrv(const qo_sdpsrv_record* record)
{
    return record && findClass(*record, KESTA_BTH_SRVCLASS_PAN_GN) >= 0 ? 1 : 0;
}

int sdp_uuid2strn(const qo_uuid_t* uuid, char* text, size_t size)
{
    if (!uuid) {
        put(text, size, "%s", "NULL");
        return -2;
    }
    uint32_t value = 0;
    const uint8_t* v = uuid->value();
    switch (uuid->type()) {
    case KESTA_BTH_UUID16:
        shortValue(*uuid, &value);
        put(text, size, "%.4x", static_cast<unsigned>(value));
        return 0;
    case KESTA_BTH_UUID32:
        shortValue(*uuid, &value);
        put(text, size, "%.8x", static_cast<unsigned>(value));
        return 0;
    case KESTA_BTH_UUID128:
        put(text, size, "%.8x-%.4x-%.4x-%.4x-%.8x%.4x", bigEndian(v, 4), bigEndian(v + 4, 2), bigEndian(v + 6, 2),
            bigEndian(v + 8, 2), bigEndian(v + 10, 4), bigEndian(v + 14, 2));
        return 0;
    default: put(text, size, "Type of UUID (%x) unknown.", static_cast<unsigned>(uuid->type())); return -1;
    }
}

const char* string_lookup(const stBthServiceClass* table, uint32_t value)
{
    for (const stBthServiceClass* row = table; row && row->uuid; ++row)
        if (row->uuid == value)
            return row->name;
    return "";
}

int uuid2str(const stBthServiceClass* table, const qo_uuid_t* uuid, char* text, size_t size)
{
    if (!uuid) {
        put(text, size, "%s", "NULL");
        return -2;
    }
    uint32_t value = 0;
    if (shortValue(*uuid, &value)) {
        put(text, size, "%s", string_lookup(table, value));
        return 0;
    }
    if (uuid->type() == KESTA_BTH_UUID128)
        return sdp_uuid2strn(uuid, text, size);
    put(text, size, "Type of UUID (0x%x) unknown.", static_cast<unsigned>(uuid->type()));
    return -1;
}

const char* _bth_srvclass2str(const qo_uuid_t* uuid)
{
    static char text[288];
    char name[128] = "";
    char hex[128] = "";
    sdp_uuid2strn(uuid, hex, sizeof hex);
    if (uuid && uuid->type() == KESTA_BTH_UUID128) {
        std::snprintf(text, sizeof text, "Class UUID 128: (0x%s)", hex);
    } else {
        uuid2str(g_stBthServiceClasses, uuid, name, sizeof name);
        std::snprintf(text, sizeof text, "%s (0x%s)", name, hex);
    }
    return text;
}
