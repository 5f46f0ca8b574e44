// The defaults of the dial-up blocks and the presets that are settings.
#include "base/qolog.h"
#include "store/features/KestaDialUpXml.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct SPreset {
    const char* setting;
    const char* value;
};

const SPreset kPresets[] = {
#define DIALUP_PRESET(id, setting, value) {setting, value},
#include "store/features/DialUpPresets.def"
#undef DIALUP_PRESET
};

// The data card's access-point name and user of a fresh profile.
constexpr const char* kDataCardAccess = "9rvup";
constexpr const char* kBthDialString = "*99***1#";

void setDefaultDns(stIPC_DialUp_setup* b)
{
    kesta_dialup_default_dns(1, b->dns_server1());
    kesta_dialup_default_dns(2, b->dns_server2());
}

}  // namespace

std::string kesta_dialup_preset(EKestaDialUpPreset preset)
{
    const SPreset& p = kPresets[preset];
    const char* set = std::getenv(p.setting);
    return set ? set : p.value;
}

void kesta_dialup_default_dns(int which, uint8_t* address)
{
    if (!address)
        return;
    const EKestaDialUpPreset preset = which == 2 ? KESTA_DIALUP_DNS2 : KESTA_DIALUP_DNS1;
    if (inet_pton(AF_INET, kesta_dialup_preset(preset).c_str(), address) == 1)
        return;
    quorlog(1, "setting %s is no IPv4 address: its default is used", kPresets[preset].setting);
    inet_pton(AF_INET, kPresets[preset].value, address);
}

void kesta_dialup_fill_dns(stIPC_DialUp_setup* block)
{
    if (!block)
        return;
    static const uint8_t kNone[4] = {};
    if (std::memcmp(block->dns_server1(), kNone, sizeof kNone) == 0)
        kesta_dialup_default_dns(1, block->dns_server1());
    if (std::memcmp(block->dns_server2(), kNone, sizeof kNone) == 0)
        kesta_dialup_default_dns(2, block->dns_server2());
}

int kestainit_bthdialup_setting(stIPC_DialUp_setup* block)
{
    if (!block)
        return -1;
    stIPC_DialUp_setup& b = *block;
    b = stIPC_DialUp_setup();
    b.set_provider(kesta_dialup_preset(KESTA_DIALUP_BTH_PROVIDER).c_str());
    b.set_apn(kesta_dialup_preset(KESTA_DIALUP_BTH_APN).c_str());
    b.set_username(kesta_dialup_preset(KESTA_DIALUP_BTH_USER).c_str());
    std::string password = kesta_dialup_preset(KESTA_DIALUP_BTH_PASSWORD);
    b.set_password(password.c_str());
    std::fill(password.begin(), password.end(), '\0');
    b.set_dialstr(kBthDialString);
    setDefaultDns(&b);
    return 0;
}

int kestainit_dcarddialup_setting(stIPC_DialUp_setup* block)
{
    if (!block)
        return -1;
    stIPC_DialUp_setup& b = *block;
    b = stIPC_DialUp_setup();
    b.set_apn(kDataCardAccess);
    b.set_username(kDataCardAccess);
    setDefaultDns(&b);
    return 0;
}
