// Device addresses in their display form and back.
#include "store/features/KestaBthHelpers.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kAddrSize = 6;

// The groups of text in one form, first group first; false unless all six
// are read.
bool readGroups(const char* text, const char* format, unsigned (&g)[kAddrSize])
{
    return std::sscanf(text, format, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5]) == kAddrSize;
}

}  // namespace

void kesta_bth_bdaddr_format(const uint8_t* bdaddr, char* text)
{
    text[0] = '\0';
    if (bdaddr)
        std::snprintf(text, KESTA_BTH_BDADDR_TEXT_SIZE, "%2.2X-%2.2X-%2.2X-%2.2X-%2.2X-%2.2X", bdaddr[5], bdaddr[4],
                      bdaddr[3], bdaddr[2], bdaddr[1], bdaddr[0]);
}

void kesta_bth_bdaddr_parse(const char* text, uint8_t* bdaddr)
{
    std::memset(bdaddr, 0, kAddrSize);
    unsigned g[kAddrSize] = {};
    if (text && (readGroups(text, "%X-%X-%X-%X-%X-%X", g) || readGroups(text, "%X:%X:%X:%X:%X:%X", g)))
        for (int i = 0; i < kAddrSize; ++i)
            bdaddr[kAddrSize - 1 - i] = static_cast<uint8_t>(g[i] & 0xFF);
}

const char* _bth_bdaddr_to_str(const uint8_t* bdaddr)
{
    static char text[KESTA_BTH_BDADDR_TEXT_SIZE];
    kesta_bth_bdaddr_format(bdaddr, text);
    return text;
}

const uint8_t* _bth_str_to_bdaddr(const char* text)
{
    static uint8_t bdaddr[8];
    std::memset(bdaddr, 0, sizeof bdaddr);
    kesta_bth_bdaddr_parse(text, bdaddr);
    return bdaddr;
}

int _bth_badddr_isvalid(const uint8_t* bdaddr)
{
    if (!bdaddr)
        return 0;
    for (int i = 0; i < kAddrSize; ++i)
        if (bdaddr[i])
            return 1;
    return 0;
}

int _bth_pair_badddr_isvalid(const stIPC_bthpair_setting* pair)
{
    return pair ? _bth_badddr_isvalid(pair->pair_bdaddr()) : 0;
}

const char* _bth_obexfile_overallstat(const stIPC_bthobexfile_result*)
{
    return "";
}
