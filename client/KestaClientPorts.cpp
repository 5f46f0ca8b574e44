// CKestaClient: port names and status texts, the last-used profile name
// slots, the store server, and the unit-identity parts of saved results.
#include "client/KestaClient.h"

#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// KESTA_PROFNAME_UNIT and _BLOCK rows lie in the record, _PORT rows in a block.
#define KESTA_PROFNAME_UNIT(type, field)
#define KESTA_PROFNAME_PORT(type, field)
#define KESTA_PROFNAME_BLOCK(port, field) static_assert(sizeof(stKesta_profs_setting::field) == 2048, #field);
#include "client/KestaProfNameSlots.def"
#undef KESTA_PROFNAME_UNIT
#undef KESTA_PROFNAME_PORT
#undef KESTA_PROFNAME_BLOCK

char* slotAt(void* base, size_t offset)
{
    return static_cast<char*>(base) + offset;
}

}  // namespace

const char* CKestaClient::getPortName(int port)
{
    static char s_name[128];
    const char* text = port == 1002 ? g_strManPort : port == 1003 ? g_strWifiPort : nullptr;
    if (!text)
        return nullptr;
    std::snprintf(s_name, sizeof s_name, "%s", text);
    return s_name;
}

int CKestaClient::getPortStatusStr(int port, char* text)
{
    if (!text)
        return -1;
    text[0] = '\0';
    if (port == 1003)
        return 0;
    if (port != 1002)
        return -1;
    std::snprintf(text, KESTA_PORTSTATUS_SIZE, "%s ", getPortName(port));
    CKestaNetClient* client = getNetClientOBJ(port);
    const stIPC_ETHPORT_status* status = client ? client->getPortResultPtr(nullptr) : nullptr;
    if (!status || status->state() != 6)
        return 0;
    auto add = [text](const char* part) {
        if (!part)
            return;
        const size_t used = std::strlen(text);
        std::snprintf(text + used, KESTA_PORTSTATUS_SIZE - used, "%s ", part);
    };
    add(status->link() == 1 ? "Link UP" : status->link() == 2 ? "Link Down" : nullptr);
    add(status->speed() == 1 ? "10T" : status->speed() == 2 ? "100T" : status->speed() == 3 ? "1000T" : nullptr);
    add(status->duplex() == 1 ? "H" : status->duplex() == 2 ? "F" : nullptr);
    return 0;
}

char* CKestaClient::getKestaPortProfNames(int port)
{
    stKesta_profs_setting* names = getPtr_KestaAllProfNames();
    if (!names)
        return nullptr;
#define KESTA_PROFNAME_UNIT(type, field)
#define KESTA_PROFNAME_PORT(type, field)
#define KESTA_PROFNAME_BLOCK(id, field) \
    if (port == (id))                   \
        return reinterpret_cast<char*>(&names->field);
#include "client/KestaProfNameSlots.def"
#undef KESTA_PROFNAME_UNIT
#undef KESTA_PROFNAME_PORT
#undef KESTA_PROFNAME_BLOCK
    return nullptr;
}

char* CKestaClient::getPtr_ProfName(int port, int type)
{
    stKesta_profs_setting* names = getPtr_KestaAllProfNames();
#define KESTA_PROFNAME_UNIT(id, field) \
    if (names && type == (id))         \
        return names->field;
#define KESTA_PROFNAME_PORT(type, field)
#define KESTA_PROFNAME_BLOCK(port, field)
#include "client/KestaProfNameSlots.def"
#undef KESTA_PROFNAME_UNIT
#undef KESTA_PROFNAME_PORT
#undef KESTA_PROFNAME_BLOCK
    for (char* (CKestaClient::*hook)(int, int) :
         {&CKestaClient::getPtr_ProfName_voip, &CKestaClient::getPtr_ProfName_iptv, &CKestaClient::getPtr_ProfName_wifi,
          &CKestaClient::getPtr_ProfName_bluetooth})
        if (char* slot = (this->*hook)(port, type))
            return slot;
    char* block = getKestaPortProfNames(port);
    if (!block)
        return nullptr;
#define KESTA_PROFNAME_UNIT(type, field)
#define KESTA_PROFNAME_PORT(id, field) \
    if (type == (id))                  \
        return slotAt(block, offsetof(stKesta_netport_profnames, field));
#define KESTA_PROFNAME_BLOCK(port, field)
#include "client/KestaProfNameSlots.def"
#undef KESTA_PROFNAME_UNIT
#undef KESTA_PROFNAME_PORT
#undef KESTA_PROFNAME_BLOCK
    return nullptr;
}

char* CKestaClient::getPtr_ProfName(CStoreOBJ_base* store)
{
    return store ? getPtr_ProfName(store->getStorePortID(), store->getStoreType()) : nullptr;
}

int CKestaClient::isStoreOnServer(int port, int type, sockaddr_in* address)
{
    if (address) {
        std::memset(address, 0, sizeof *address);
        if (CClientOBJ_base::g_pEngineAddr)
            *address = *CClientOBJ_base::g_pEngineAddr;
    }
    return port == 0 && (type == 10000 || type == 10001) ? 1 : 0;
}

int CKestaClient::getResult_oeminfo(int, int, void** data, int* size)
{
    static stKesta_Result_OEMInfo s_info;
    s_info = {};
    s_info.save_time_valid = 1;
    s_info.save_time = static_cast<int32_t>(std::time(nullptr));
    if (const uint8_t* about = g_pKestaUnitOptions ? g_pKestaUnitOptions->getKestaAbout() : nullptr) {
        s_info.serial_number_valid = 1;
        std::memcpy(s_info.serial_number, about + KESTA_ABOUT_SERIAL, sizeof s_info.serial_number);
        s_info.mac_address_valid = 1;
        std::memcpy(s_info.mac_address, about + KESTA_ABOUT_MAC, sizeof s_info.mac_address);
        s_info.software_version_valid = 1;
        std::memcpy(s_info.software_version, about + KESTA_ABOUT_SW_VERSION, sizeof s_info.software_version);
        // The texts as stored records read them: within their fields.
        s_info.serial_number[sizeof s_info.serial_number - 1] = '\0';
        s_info.software_version[sizeof s_info.software_version - 1] = '\0';
    }
    if (data)
        *data = &s_info;
    if (size)
        *size = sizeof s_info;
    return 0;
}

int CKestaClient::getResult_advinfo(int, int, void** data, int* size)
{
    if (data)
        *data = nullptr;
    if (size)
        *size = 0;
    stKesta_global_setting* settings = getGlobalSetting();
    if (!settings || !settings->advanced_save)
        return 0;
    stKesta_Result_ADVInfo* adv = getPtr_AdvSaveSetting();
    if (!adv)
        return -1;
    if (data)
        *data = adv;
    if (size)
        *size = sizeof *adv;
    return 0;
}

const char* CKestaClient::getDefaultMacStr()
{
    static char s_mac[64];
    s_mac[0] = '\0';
    if (const uint8_t* about = g_pKestaUnitOptions ? g_pKestaUnitOptions->getKestaAbout() : nullptr) {
        const uint8_t* m = about + KESTA_ABOUT_MAC;
        std::snprintf(s_mac, sizeof s_mac, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    }
    return s_mac;
}
